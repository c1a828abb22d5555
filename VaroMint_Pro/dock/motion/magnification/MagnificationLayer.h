#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Platform;
}

namespace varomint {

// The drawing state of one magnification host: a projective transform applied about the anchor point
// of its bounds, a z position for paint order, and transform springs running under named keys
// on the platform's main-queue frames (so tests move them with virtual time). Setting the
// transform never animates by itself. Main thread only.
class MagnificationLayer {
public:
    explicit MagnificationLayer(platform::Platform& platform);
    MagnificationLayer();
    ~MagnificationLayer();
    MagnificationLayer(const MagnificationLayer&) = delete;
    MagnificationLayer& operator=(const MagnificationLayer&) = delete;

    QSizeF bounds;
    QPointF anchorPoint{0, 0};  // in unit coordinates of the bounds, as a layer-backed view has it
    double zPosition = 0;

    const QTransform& transform() const { return transform_; }
    void setTransform(const QTransform& transform);
    // What is on screen now: the newest running spring's value, else the model transform.
    QTransform presentationTransform() const;
    // The presentation transform as a 2-D map of the bounds' coordinates, about the anchor,
    // with the additive transform after it. Kept until the presentation, the bounds or the
    // anchor change: Qt asks for the drawing's reach on every sibling of every repaint.
    QTransform paintTransform() const;
    // Added on top of the presentation transform by additive effects (launch bounce, wiggle).
    const QTransform& additiveTransform() const { return additive_; }
    void setAdditiveTransform(const QTransform& transform);

    bool hasAnimation(const QString& key) const;
    // A spring on the transform from `from` to `to`, replacing the one under `key`; it ends by
    // itself once settled. `spring` already carries the animation speed.
    void addTransformSpring(const QString& key, const QTransform& from, const QTransform& to, SpringCurve spring);
    void removeAnimation(const QString& key);

    // Called whenever the presentation transform moves (model change or a spring frame).
    std::function<void()> onPresentationChanged;

private:
    struct Running;
    void notify() const;

    struct PaintTransform {
        QSizeF bounds;
        QPointF anchorPoint;
        QTransform transform;
    };

    platform::Platform& platform_;
    mutable std::optional<PaintTransform> paintTransform_;
    QTransform transform_;
    QTransform additive_;
    std::vector<std::unique_ptr<Running>> animations_;  // oldest first; the newest wins
};

}  // namespace varomint
