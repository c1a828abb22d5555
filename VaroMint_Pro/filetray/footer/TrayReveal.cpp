#include "VaroMint_Pro/filetray/footer/TrayReveal.h"

#include <cmath>

namespace varomint {

QRectF TrayRevealClip::rect(const QRectF& bounds) const {
    if (active) return bounds;
    return bounds.adjusted(-kInactiveOutset, -kInactiveOutset, kInactiveOutset, kInactiveOutset);
}

QPainterPath TrayRevealClip::path(const QRectF& bounds) const {
    QPainterPath path;
    path.addRect(rect(bounds));
    return path;
}

double TrayRevealModifier::clampedProgress() const {
    // Not a number is no progress at all.
    if (!(progress > 0)) return 0;
    return progress > 1 ? 1 : progress;
}

double TrayRevealModifier::visibleExtent() const { return clampedProgress() * crossExtent; }

double TrayRevealModifier::seamExtent() const { return clampedProgress() * seamPadding; }

double TrayRevealModifier::occupiedExtent() const { return visibleExtent() + seamExtent(); }

QSizeF TrayRevealModifier::size(double length) const {
    return isVertical(position) ? QSizeF(occupiedExtent(), length) : QSizeF(length, occupiedExtent());
}

TrayRevealModifier::Placement TrayRevealModifier::place(const QRectF& bounds) const {
    const double visible = visibleExtent();
    const double seam = seamExtent();
    Placement out;
    out.clip.active = clampedProgress() < 1;
    const double x = bounds.x(), y = bounds.y(), w = bounds.width(), h = bounds.height();
    // The seam faces the dock; the band and the content are pinned to the far side.
    switch (position) {
    case DockPosition::bottom:
        out.seam = QRectF(x, y, w, seam);
        out.frame = QRectF(x, y + seam, w, visible);
        out.content = QRectF(x, out.frame.bottom() - crossExtent, w, crossExtent);
        break;
    case DockPosition::top:
        out.frame = QRectF(x, y, w, visible);
        out.seam = QRectF(x, y + visible, w, seam);
        out.content = QRectF(x, y, w, crossExtent);
        break;
    case DockPosition::left:
        out.frame = QRectF(x, y, visible, h);
        out.seam = QRectF(x + visible, y, seam, h);
        out.content = QRectF(x, y, crossExtent, h);
        break;
    case DockPosition::right:
        out.seam = QRectF(x, y, seam, h);
        out.frame = QRectF(x + seam, y, visible, h);
        out.content = QRectF(out.frame.right() - crossExtent, y, crossExtent, h);
        break;
    }
    return out;
}

ElasticTrayLayout::ElasticTrayLayout(DockPosition position, std::optional<double> crossExtent,
                                     MagnificationCoordinator* magnificationCoordinator, QWidget* content,
                                     QWidget* parent)
    : ElasticStretchLayerHost(magnificationCoordinator, position, false, crossExtent, content, parent),
      content_(content) {}

ElasticTrayLayout::~ElasticTrayLayout() = default;

}  // namespace varomint
