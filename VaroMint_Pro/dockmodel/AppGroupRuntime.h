#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace varomint {

// What an app-group tile shows of its members' processes.
struct AppGroupRuntime {
    int runningCount = 0;
    bool isLaunching = false;
    QSet<qint32> memberPIDs{};
    QStringList openMemberIDs{};  // in the order the dock shows them

    bool operator==(const AppGroupRuntime&) const = default;
};

}  // namespace varomint
