#pragma once

#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dockmodel/OrphanedWindowState.h"
#include "VaroMint_Pro/dockmodel/HandoffActivity.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace varomint {

// The four lists a dock draws: the pinned section, the running applications no pinned tile
// stands for, the minimized windows without a tile and at most one Handoff tile. Always
// replaced together.
struct DockIconLists {
    static inline const QString kHandoffSlotId = QStringLiteral("handoff-tile");

    QList<DockIconModel> pinned;
    QList<DockAppState> running;
    QList<OrphanedWindowState> orphans;
    std::optional<HandoffActivity> handoff;

    bool operator==(const DockIconLists& other) const;
    // Tiles came, went or moved: the id sequences of any list differ, or the Handoff tile.
    bool isStructurallyDifferent(const DockIconLists& other) const;

    // The magnification slot each tile registers under.
    static QString pinnedSlotId(const DockIconModel& model, qsizetype position);
    static QString runningSlotId(const DockAppState& state) { return state.id + u'-' + state.id; }
    QSet<QString> liveSlotIds() const;
};

}  // namespace varomint
