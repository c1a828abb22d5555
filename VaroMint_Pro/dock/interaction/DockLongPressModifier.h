#pragma once

#include "Platform/exec/WorkItem.h"

#include <QPointF>

#include <functional>

namespace varomint {

// Tracks one press on a dock tile from the pointer's first move (the press) to its release.
// Jitter of up to 2 points never counts. Until the long-press delay has passed since the press
// began, a larger move restarts the hold from the new point (unless the long press already
// fired); after it, a larger move cancels the pending long press and more than 6 points makes
// the press a drag. The release runs the tap unless a long press fired or the press was a drag;
// after those two `didLongPress` stays true until the next turn of the main queue, so the
// tile's own handlers of the same click still see it. [main]
class DockLongPressModifier {
public:
    static constexpr double kRearmDistance = 2;  // points
    static constexpr double kDragDistance = 6;

    // `longPress` may be empty: then no long press is armed.
    DockLongPressModifier(double delaySeconds, std::function<void()> tap, std::function<void()> longPress,
                          std::function<void(bool)> pressedChanged);
    ~DockLongPressModifier();
    DockLongPressModifier(const DockLongPressModifier&) = delete;
    DockLongPressModifier& operator=(const DockLongPressModifier&) = delete;

    void changed(QPointF location);
    void ended();
    // The gesture went away without an end (a platform drag took over): neither action runs.
    void cancelled();

    bool isPressed() const { return pressed_; }
    bool didLongPress() const { return didLongPress_; }
    bool isDrag() const { return drag_; }

private:
    void scheduleLongPress();
    void stopPress();
    void clearDidLongPressLater();
    double now() const;

    double delay_;
    std::function<void()> tap_;
    std::function<void()> longPress_;
    std::function<void(bool)> pressedChanged_;
    bool pressed_ = false;
    bool didLongPress_ = false;
    bool drag_ = false;
    std::optional<double> pressStart_;  // uptime seconds
    QPointF reference_;
    double deadline_ = 0;  // uptime seconds; the running task re-reads it after each sleep
    platform::WorkItem task_;
    platform::WorkItem reset_;
};

}  // namespace varomint
