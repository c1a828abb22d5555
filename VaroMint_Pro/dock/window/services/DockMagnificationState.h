#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

namespace varomint {

// The observable state of one dock's magnification. `changed` fires once per update that
// really changed a value. Main thread.
class DockMagnificationState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Points by which magnification pushes the dock's ends outward; 0 at rest.
    double leadingExpansion() const { return leadingExpansion_; }
    double trailingExpansion() const { return trailingExpansion_; }
    int elasticEaseSession() const { return elasticEaseSession_; }
    bool isPaused() const { return isPaused_; }
    bool isMagnifying() const { return isMagnifying_; }
    std::optional<QPointF> contentPosition() const { return contentPosition_; }
    // Scale, and shift along the dock, of the slot nearest to the pointer; 1 and 0 at rest.
    double nearestScale() const { return nearestScale_; }
    double nearestNudge() const { return nearestNudge_; }

    void setExpansions(double leading, double trailing);
    void setMagnifying(bool magnifying, std::optional<QPointF> contentPosition);
    void setNearest(double scale, double nudge);
    // Both expansions to 0 and a new ease session, in one update.
    void easeToRest();
    void markPaused();
    void setPaused(bool paused);
    void reset();

signals:
    void changed();

private:
    template <typename T>
    bool write(T& field, const T& value);

    double leadingExpansion_ = 0;
    double trailingExpansion_ = 0;
    int elasticEaseSession_ = 0;
    bool isPaused_ = false;
    bool isMagnifying_ = false;
    std::optional<QPointF> contentPosition_;
    double nearestScale_ = 1;
    double nearestNudge_ = 0;
};

}  // namespace varomint
