#include "VaroMint_Pro/dock/motion/scroll/PagedScrollPicker.h"

#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <algorithm>

namespace varomint {

QList<PagedScrollPicker::Row> PagedScrollPicker::rows(const QList<PagedDockControlItem>& items,
                                                      const PagedScrollState& state) {
    QList<Row> out;
    out.reserve(items.size());
    for (const PagedDockControlItem& item : items) {
        const auto first = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.id == item.id; });
        const int index = int(first - items.begin());
        out.append({item, index, state.isActive() && index == state.currentIndex()});
    }
    return out;
}

double PagedScrollPicker::selectedCornerRadius(double panelCornerRadius) {
    return DrawerActionRow::cardCornerRadius(panelCornerRadius);
}

}  // namespace varomint
