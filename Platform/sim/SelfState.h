#pragma once

#include <QHash>
#include <QString>

namespace platform::sim {

// The program itself as the simulated desktop sees it.
struct SelfState {
    qint64 pid = 0;
    QString bundleIdentifier;
    QHash<QString, QString> environment;
    QString os;  // the operating system version text

    bool operator==(const SelfState&) const = default;
};

}  // namespace platform::sim
