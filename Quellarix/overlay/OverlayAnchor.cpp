#include "Quellarix/overlay/OverlayAnchor.h"

namespace quellarix {

QRectF OverlayAnchor::placement(const QRectF& screen, QSizeF size) const {
    const double w = size.width();
    const double h = size.height();
    switch (kind) {
        case Kind::aboveCenter:
            return {screen.center().x() - w / 2, screen.center().y() + offset - h / 2, w, h};
        case Kind::origin:
            return {screen.left() + point.x(), screen.top() + point.y(), w, h};
        case Kind::aligned: {
            // Screen coordinates grow upwards: the frame's top edge is its maximum y.
            double x = screen.center().x() - w / 2;
            if (horizontal == Qt::AlignLeading) x = screen.left() + padding;
            else if (horizontal == Qt::AlignTrailing) x = screen.right() - w - padding;
            double y = screen.center().y() - h / 2;
            if (vertical == Qt::AlignTop) y = screen.bottom() - h - padding;
            else if (vertical == Qt::AlignBottom) y = screen.top() + padding;
            return {x, y, w, h};
        }
        case Kind::frame:
            return rect;
        case Kind::center:
            break;
    }
    return {screen.center().x() - w / 2, screen.center().y() - h / 2, w, h};
}

}  // namespace quellarix
