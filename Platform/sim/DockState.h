#pragma once

#include "Platform/sim/DockTile.h"
#include "Platform/sim/HandoffItemState.h"

#include <QHash>
#include <QList>
#include <QString>

namespace platform::sim {

// The system Dock of the simulated desktop: its process, preferences and the items it keeps.
// Its running application is the desktop's application with `pid`.
struct DockState {
    qint64 pid = 0;
    QString orientation = QStringLiteral("bottom");
    bool autohide = false;
    double autohideDelay = 0;
    QList<DockTile> persistentApps;
    QList<QString> persistentOthers;
    QHash<QString, QString> badges;  // bundle identifier → label
    QList<HandoffItemState> handoff;
    bool responsive = true;

    bool operator==(const DockState&) const = default;
};

}  // namespace platform::sim
