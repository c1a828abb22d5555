#pragma once

#include "VaroMint_Pro/dock/model/DockPosition.h"

#include <QTransform>
#include <QWidget>

#include <optional>

namespace varomint {

class MagnificationCoordinator;

// Hosts content whose drawing the magnification stretches along the dock axis without
// redrawing it: the ends follow the leading and trailing expansions. The stretched drawing
// reaches past the host's own rectangle by the expansions, so the host's parent must leave
// room for them (Qt clips a widget to its parent).
class ElasticStretchLayerHost : public QWidget {
    Q_OBJECT

public:
    // `content` becomes the host's child and fills it. A dimension the parent leaves open is
    // 10 points with `fillsBothAxes`; `fixedCrossExtent` fixes the extent across the axis.
    ElasticStretchLayerHost(MagnificationCoordinator* coordinator, DockPosition dockPosition, bool fillsBothAxes,
                            std::optional<double> fixedCrossExtent, QWidget* content, QWidget* parent = nullptr);

    // The transform for expansions `leading` and `trailing` on a host `length` long along the
    // axis, about the host's centre; identity for a zero length. `flipped` is whether y grows
    // downward in the host's parent.
    static QTransform stretchTransform(DockPosition position, double leading, double trailing, const QSizeF& size,
                                       bool flipped);

    void applyStretch(double leading, double trailing);
    const QTransform& currentTransform() const { return transform_; }
    // Where the stretched drawing lies, in the host's coordinates.
    QRectF stretchedRect() const { return transform_.mapRect(QRectF(rect())); }
    QSize sizeHint() const override;

protected:
    QWidget* content() const { return content_; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateTransform();

    DockPosition position_;
    bool fillsBothAxes_;
    std::optional<double> fixedCrossExtent_;
    QWidget* content_;
    double leading_ = 0;
    double trailing_ = 0;
    QTransform transform_;
};

}  // namespace varomint
