#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackSlotSize.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QList>
#include <QWidget>

class QAbstractButton;

namespace varomint {

// Three equal tiles, one per stack size, each with a bar as wide as the span suggests; the
// bound size is the highlighted one. Holds no state: it reads the binding on every paint. [main]
class SlotSizeSelector : public QWidget {
    Q_OBJECT

public:
    explicit SlotSizeSelector(Binding<WidgetStackSlotSize> selection, QWidget* parent = nullptr);

    // The tile of `size`: single, double, triple in this order.
    QAbstractButton* tile(WidgetStackSlotSize size) const;
    // The bar of a tile of this span, centred in its 40 by 22 point box.
    static QRectF spanBar(int span);

private:
    Binding<WidgetStackSlotSize> selection_;
    QList<QAbstractButton*> tiles_;
};

}  // namespace varomint
