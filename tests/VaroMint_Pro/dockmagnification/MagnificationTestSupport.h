#pragma once

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/IconSlot.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace varomint::test {

// What a tile was told, in order.
struct TileLog {
    struct Update {
        double scale, nudge, tilt;
        bool nearest;
    };
    std::vector<Update> updates;
    std::vector<std::pair<double, double>> bounces;
    int eases = 0;
};

inline IconSlot makeSlot(const QString& id, double center, TileLog* log = nullptr, double halfWidth = 0,
                         SlotRegion region = SlotRegion::content, bool magnifies = true,
                         QUuid owner = QUuid::createUuid()) {
    IconSlot s;
    s.id = id;
    s.ownerID = owner;
    s.centerAxis = center;
    s.halfWidth = halfWidth;
    s.region = region;
    s.magnifies = magnifies;
    if (log) {
        s.onUpdate = [log](double scale, double nudge, double tilt, bool nearest) {
            log->updates.push_back({scale, nudge, tilt, nearest});
        };
        s.onBounceUpdate = [log](double offset, double rotation) { log->bounces.emplace_back(offset, rotation); };
        s.onEaseToRest = [log] { ++log->eases; };
    }
    return s;
}

// A bottom dock of `count` icons of 48 pt at a pitch of 56 pt, the first centred at 28.
inline MagnificationCoordinator::Settings bottomDock(double maxScale = 1.6, double distance = 150,
                                                      MagnificationStyle style = MagnificationStyle::scale) {
    return {.iconSize = 48, .enabled = true, .maxScale = maxScale, .effectDistance = distance,
            .dockPosition = DockPosition::bottom, .style = style};
}

inline std::vector<QString> slotIds(const MagnificationCoordinator& m) {
    std::vector<QString> ids;
    for (const IconSlot& s : m.registry().iconSlots()) ids.push_back(s.id);
    return ids;
}

}  // namespace varomint::test
