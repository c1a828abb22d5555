#pragma once

#include <QList>
#include <QString>

namespace varomint {

// An open-source package the program ships with, as the about page credits it.
struct PackageCredit {
    QString name;
    QString description;  // localized
    QString url;

    bool operator==(const PackageCredit&) const = default;
};

// The packages in the order the page lists them, the window-tracking library last. Built on
// first use, in the language of that moment. [main]
const QList<PackageCredit>& packageCredits();

}  // namespace varomint
