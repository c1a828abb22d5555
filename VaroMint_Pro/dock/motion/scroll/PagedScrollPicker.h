#pragma once

#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlItem.h"

#include <QList>

namespace varomint {

class PagedScrollState;

// What the picker panel of a paging dock tile lists: every item in order, the one paging points
// at highlighted while paging runs. Rows are known by their item's id, so items sharing an id
// share the first one's index (and its highlight).
struct PagedScrollPicker {
    static constexpr double kWidth = 240;
    static constexpr double kMaxWidth = 360;
    static constexpr double kIconSize = 22;

    struct Row {
        PagedDockControlItem item;
        int index = 0;
        bool selected = false;
        bool operator==(const Row&) const = default;
    };

    static QList<Row> rows(const QList<PagedDockControlItem>& items, const PagedScrollState& state);
    // The highlighted row's corner radius inside a panel of `panelCornerRadius`.
    static double selectedCornerRadius(double panelCornerRadius);
};

}  // namespace varomint
