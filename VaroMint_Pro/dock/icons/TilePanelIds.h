#pragma once

#include <QString>

namespace varomint {

// The ids under which the shared panel shows a tile's own content: its previews under the tile's
// id, its actions under the id and "-actions". Compared whole, so that a tile whose id begins
// another's ("app:com.foo", "app:com.foobar") never counts as shown.
struct TilePanelIds {
    static QString actionsPanelId(const QString& tileId) { return tileId + QStringLiteral("-actions"); }
    static bool showsTile(const QString& shownPanelId, const QString& tileId) {
        return shownPanelId == tileId || shownPanelId == actionsPanelId(tileId);
    }
};

}  // namespace varomint
