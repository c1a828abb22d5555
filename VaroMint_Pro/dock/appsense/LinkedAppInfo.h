#pragma once

#include <QImage>
#include <QString>

namespace varomint {

// One linked application as the AppSense sheet lists it: its name and icon, or its identifier
// and the generic application icon when it is not installed.
struct LinkedAppInfo {
    QString bundleId;
    QString name;
    QImage icon;

    static LinkedAppInfo of(const QString& bundleId);
};

}  // namespace varomint
