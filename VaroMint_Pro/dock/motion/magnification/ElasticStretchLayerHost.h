#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"

#include <QTransform>

#include <optional>

namespace varomint {

class MagnificationCoordinator;

// A piece of the dock (a background, the footer zone) that lengthens along the dock axis with
// the magnified row: its layer is stretched by the leading and trailing expansions, the content
// is not laid out again. The stretched drawing reaches past the host's own rectangle, so the
// host's parent must leave room for it (Qt clips a widget to its parent).
class ElasticStretchLayerHost : public MagnificationLayerHostView {
    Q_OBJECT

public:
    // `content` becomes the host's child and fills it. A dimension the parent leaves open is
    // 10 points with `fillsBothAxes`; `fixedCrossExtent` fixes the extent across the axis.
    ElasticStretchLayerHost(MagnificationCoordinator* coordinator, DockPosition dockPosition, bool fillsBothAxes,
                            std::optional<double> fixedCrossExtent, QWidget* content, QWidget* parent = nullptr);
    ~ElasticStretchLayerHost() override;

    // The transform for expansions `leading` and `trailing` on a host of `size`, about its
    // centre; identity for a zero length. `flipped` is whether y grows downward in the parent.
    static QTransform stretchTransform(DockPosition position, double leading, double trailing, const QSizeF& size,
                                       bool flipped);

    void applyStretch(double leading, double trailing) { setStretch(leading, trailing, position_, false); }
    QTransform currentTransform() const { return layer().paintTransform(); }
    // Where the stretched drawing lies, in the host's coordinates.
    QRectF stretchedRect() const { return drawnRect(); }
    // The content's own extent across the dock; the dock axis follows the parent's layout.
    QSize sizeHint() const override;

private:
    DockPosition position_;
    bool fillsBothAxes_;
    std::optional<double> fixedCrossExtent_;
};

}  // namespace varomint
