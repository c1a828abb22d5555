#include "VaroMint_Pro/dock/icons/DockIconLayout.h"

#include "VaroMint_Pro/dock/icons/DockIconInputs.h"
#include "VaroMint_Pro/dock/icons/DockIndicator.h"

namespace varomint {

bool DockIconLayout::showsIndicator(const DockIconInputs& inputs) {
    return inputs.appearance.indicatorStyle == RunningAppIndicatorStyle::dot && !inputs.indicatorLabel;
}

DockIconLayout DockIconLayout::of(const DockIconInputs& in, const DockIconDerivedValues& v) {
    DockIconLayout l;
    const double side = in.appearance.iconSize;
    const double strip = DockIndicator::kThickness;
    l.indicatorShown = showsIndicator(in);
    // The card's window dots straddle its screen-side border: room for their outer half.
    const double extra = l.indicatorShown ? strip
                         : in.appearance.indicatorStyle == RunningAppIndicatorStyle::card ? kCardDotsOverhang
                                                                               : 0;
    const bool vertical = isVertical(in.appearance.dockPosition);
    l.tileSize = vertical ? QSizeF(side + extra, side) : QSizeF(side, side + extra);

    // The indicator lies between the icon and the screen edge.
    QPointF coreOrigin(0, 0);
    if (in.appearance.dockPosition == DockPosition::top) coreOrigin = {0, extra};
    if (in.appearance.dockPosition == DockPosition::left) coreOrigin = {extra, 0};
    if (l.indicatorShown) {
        switch (in.appearance.dockPosition) {
        case DockPosition::bottom: l.indicatorStrip = QRectF(0, side, side, strip); break;
        case DockPosition::top: l.indicatorStrip = QRectF(0, 0, side, strip); break;
        case DockPosition::left: l.indicatorStrip = QRectF(0, 0, strip, side); break;
        case DockPosition::right: l.indicatorStrip = QRectF(side, 0, strip, side); break;
        }
    }
    l.core = QRectF(coreOrigin, QSizeF(side, side));

    // Face and label stack vertically on every dock; the label comes first only on a top dock.
    const double a = v.iconArea, band = v.labelBand;
    const bool labelFirst = in.appearance.dockPosition == DockPosition::top;
    const double areaY = l.core.top() + (labelFirst ? band : 0);
    l.iconArea = QRectF(l.core.center().x() - a / 2, areaY, a, a);
    if (band > 0)
        l.label = QRectF(l.core.left(), labelFirst ? l.core.top() : l.core.bottom() - band, side, band);

    l.face = QRectF(l.iconArea.center() - QPointF(v.iconFace / 2, v.iconFace / 2), QSizeF(v.iconFace, v.iconFace));
    const QRectF padded = l.face.adjusted(v.insetPadding, v.insetPadding, -v.insetPadding, -v.insetPadding);
    const QSizeF scaled = padded.size() * in.iconScale;
    l.iconContent = QRectF(padded.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
    l.badgeTopTrailing = l.iconArea.topRight();

    // The dots' 4-pt band sits on the core's edge and is moved 2 pt further towards the screen.
    const QRectF c = l.core;
    switch (in.appearance.dockPosition) {
    case DockPosition::bottom: l.dotsCenter = {c.center().x(), c.bottom() - 2 + 2}; break;
    case DockPosition::top: l.dotsCenter = {c.center().x(), c.top() + 2 - 2}; break;
    case DockPosition::left: l.dotsCenter = {c.left() + 2 - 2, c.center().y()}; break;
    case DockPosition::right: l.dotsCenter = {c.right() - 2 + 2, c.center().y()}; break;
    }
    return l;
}

}  // namespace varomint
