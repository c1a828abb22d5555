#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QObject>
#include <QSizeF>
#include <QTransform>

namespace varomint {

class MagnificationNearestSignal;

// One flexible tile's magnification: the latest values from the coordinator, and render copies
// that change only beyond small steps so that the tile repaints only then. `changed` fires once
// per update that changed a render copy, the nearest flag or the ease session. Main thread.
class MagnificationTransforms : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    double scale() const { return scale_; }
    double nudge() const { return nudge_; }
    double tilt() const { return tilt_; }
    double renderScale() const { return renderScale_; }
    double renderNudge() const { return renderNudge_; }
    double renderTilt() const { return renderTilt_; }
    double renderBounceOffset() const { return renderBounceOffset_; }
    double renderBounceRotation() const { return renderBounceRotation_; }
    bool isNearest() const { return isNearest_; }
    // Counts eases to rest; a change starts the tile's rest animation.
    int easeSession() const { return easeSession_; }

    void update(double scale, double nudge, double tilt, bool force);
    void updateBounce(double offset, double rotation);
    void easeToRest();
    // The slot's update callback: an update at rest always lands the drawing exactly on it.
    void receiveUpdate(double scale, double nudge, double tilt, bool isNearest, MagnificationNearestSignal* nearestSink);

    // The drawing transform of a tile of `size` (top-left origin, y down): scale from the edge
    // facing the screen edge, tilt across the dock, bounce rotation, nudge along the dock and
    // bounce lift away from the screen edge, in that order.
    static QTransform renderTransform(DockPosition position, const QSizeF& size, double scale, double nudge,
                                      double tilt, double bounceOffset, double bounceRotation);
    QTransform renderTransform(DockPosition position, const QSizeF& size) const {
        return renderTransform(position, size, renderScale_, renderNudge_, renderTilt_, renderBounceOffset_,
                               renderBounceRotation_);
    }

signals:
    void changed();

private:
    static bool write(double& field, double value);
    bool follow(double scale, double nudge, double tilt, bool force);

    double scale_ = 1;
    double nudge_ = 0;
    double tilt_ = 0;
    double renderScale_ = 1;
    double renderNudge_ = 0;
    double renderTilt_ = 0;
    double renderBounceOffset_ = 0;
    double renderBounceRotation_ = 0;
    bool isNearest_ = false;
    int easeSession_ = 0;
};

}  // namespace varomint
