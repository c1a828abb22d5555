#include "VaroMint_Pro/systemwidgets/controls/ActionIconFrame.h"

#include <QWidget>

#include <cmath>

namespace varomint {

QRectF ActionIconFrame::place(const QRectF& offered) const {
    QRectF frame = size ? QRectF(0, 0, *size, *size) : QRectF(0, 0, offered.width(), kDefaultHeight);
    frame.moveCenter(offered.center());
    return frame;
}

QSizeF ActionIconFrame::sizeHint() const {
    return size ? QSizeF(*size, *size) : QSizeF(kDefaultHeight, kDefaultHeight);
}

void ActionIconFrame::apply(QWidget& widget) const {
    const QMargins margins = widget.contentsMargins();
    const int extraWidth = margins.left() + margins.right();
    const int extraHeight = margins.top() + margins.bottom();
    if (size) {
        const int side = int(std::ceil(*size));
        widget.setFixedSize(side + extraWidth, side + extraHeight);
        return;
    }
    widget.setMinimumWidth(0);
    widget.setMaximumWidth(QWIDGETSIZE_MAX);
    widget.setFixedHeight(int(kDefaultHeight) + extraHeight);
    widget.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

}  // namespace varomint
