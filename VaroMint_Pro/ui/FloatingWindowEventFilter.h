#pragma once

#include "Platform/windows/EventDisposition.h"
#include "Platform/windows/WindowEvent.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace varomint {

// The pointer filter of a floating window, decided before an event reaches any of its views.
// Mouse-moved events outside the dock's hit rectangle are dropped, except the one that leaves
// it; inside, they pass at most once per 1/30 s (the window sends the last one held back once
// the 1/30 s is over) and follow the magnified icons. Presses between
// the dock and the screen edge land on the dock, and the drags and the release that follow keep
// the press's offset. Middle and secondary clicks go to the views made for them.
//
// Window points have their origin at the bottom left, y up; tracker points are the pointer
// view's, origin at the top left, y down. Main thread.
class FloatingWindowEventFilter {
public:
    // The dock's pointer view filling the window's content, when there is one.
    class Tracker {
    public:
        virtual ~Tracker() = default;
        virtual QRectF hitRect() const = 0;  // tracker points
        virtual double boundsHeight() const = 0;
        virtual QRectF dockContentRect() const = 0;
        virtual bool isHorizontalDock() const = 0;
        virtual bool remapEdgeClicks() const = 0;
        // The point moved from the magnified icons to their resting layout; none while nothing
        // is magnified.
        virtual std::optional<QPointF> remappedPressLocation(QPointF trackerPoint) const = 0;
        // To the magnification, while it still exists.
        virtual void updatePointer(QPointF trackerPoint) = 0;
        virtual void schedulePointerExit() = 0;
    };

    // The window's view tree: each runs the action of the front-most view of its kind under the
    // window point and says whether it found one (an action-less view still takes the click).
    struct ClickViews {
        std::function<bool(QPointF windowPoint)> middleClick;
        std::function<bool(QPointF windowPoint)> rightClick;
    };

    struct Routing {
        enum class Kind {
            drop,         // nobody sees the event
            forward,      // the event goes on unchanged
            forwardCopy,  // a copy at `location` goes on in its place
            handled,      // a click view took it
            held,         // nobody sees it now; the window sends the pointer again after `delay`
        };
        Kind kind = Kind::forward;
        QPointF location;  // window point of the copy
        double delay = 0;  // seconds until a held move may pass

        bool operator==(const Routing&) const = default;
        static Routing drop() { return {Kind::drop, {}}; }
        static Routing forward() { return {Kind::forward, {}}; }
        static Routing copyAt(QPointF p) { return {Kind::forwardCopy, p}; }
        static Routing handled() { return {Kind::handled, {}}; }
        static Routing heldFor(double delay) { return {Kind::held, {}, delay}; }
        // What the window system does with the event: a handled event goes no further.
        platform::EventDisposition disposition() const;
    };

    static constexpr double kMovedSendInterval = 1.0 / 30.0;  // seconds
    static constexpr double kMoveThresholdSquared = 0.25;     // half a point
    static constexpr qint64 kMiddleButton = 2;

    // `now` is media time in seconds; `tracker` may be null.
    Routing route(const platform::WindowEvent& event, double now, Tracker* tracker, const ClickViews& views);

    // The tracker's hit rectangle in window points, recomputed when empty or when the tracker's
    // height or hit rectangle changed.
    void updateWindowHitRect(const Tracker& tracker);
    // A copy of a press, drag or release moved onto the dock content, when it needs one.
    std::optional<QPointF> remappedEdgeLocation(const platform::WindowEvent& event, Tracker* tracker);

    bool mouseInHitRect() const { return mouseInHitRect_; }
    QRectF windowHitRect() const { return windowHitRect_; }
    std::optional<QSizeF> pressRemapOffset() const { return pressRemapOffset_; }

private:
    std::optional<Routing> filterMouseMoved(QPointF windowPoint, double now, Tracker* tracker);
    Routing routeClick(const platform::WindowEvent& event, Tracker* tracker, const ClickViews& views);
    QPointF toTracker(QPointF windowPoint) const { return {windowPoint.x(), lastTrackerHeight_ - windowPoint.y()}; }
    QPointF toWindow(QPointF trackerPoint) const { return {trackerPoint.x(), lastTrackerHeight_ - trackerPoint.y()}; }

    QPointF lastWindowPoint_;
    QRectF windowHitRect_;
    double lastTrackerHeight_ = 0;
    QRectF lastTrackerHitRect_;
    bool mouseInHitRect_ = false;
    std::optional<QSizeF> pressRemapOffset_;
    double lastSuperSendTime_ = 0;
};

// Whether the event is a secondary click: a right press, or a left press with Control.
bool isSecondaryClick(const platform::WindowEvent& event);

}  // namespace varomint
