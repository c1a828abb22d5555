#pragma once

#include <QList>

namespace varomint {

// One laid-out card of a preview panel: its window id and horizontal mid-point. A panel
// reports its cards as rows, top row first, cards in row order.
struct PreviewPanelRowLayoutItem {
    qint64 windowId = 0;
    double midX = 0;

    bool operator==(const PreviewPanelRowLayoutItem&) const = default;
};

using PreviewPanelRowLayout = QList<QList<PreviewPanelRowLayoutItem>>;

}  // namespace varomint
