#pragma once

#include "VaroMint_Pro/settingsvalues/WidgetStackSlotSize.h"
#include "VaroMint_Pro/ui/Binding.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QList>
#include <QWidget>

#include <optional>

class QAbstractButton;

namespace varomint {

// Three equal tiles, one per stack size, each with a bar as wide as the span suggests; the
// bound size is the highlighted one. The highlight moves to a newly bound size on the selector's
// spring, whatever the animation speed. [main]
class SlotSizeSelector : public QWidget {
    Q_OBJECT

public:
    // No spring: the highlight moves at once.
    explicit SlotSizeSelector(Binding<WidgetStackSlotSize> selection, std::optional<SpringCurve> spring = std::nullopt,
                              QWidget* parent = nullptr);

    // Moves the highlight to the size the binding holds now.
    void showSelection();
    // The tile of `size`: single, double, triple in this order.
    QAbstractButton* tile(WidgetStackSlotSize size) const;
    // How far the highlight shows on the tile of `size`, 0 to 1.
    double selectionAmount(WidgetStackSlotSize size) const;
    // The bar of a tile of this span, centred in its 40 by 22 point box.
    static QRectF spanBar(int span);

private:
    Binding<WidgetStackSlotSize> selection_;
    std::optional<SpringCurve> spring_;
    QList<QAbstractButton*> tiles_;
};

}  // namespace varomint
