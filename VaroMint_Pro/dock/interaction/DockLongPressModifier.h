#pragma once

#include "Platform/exec/WorkItem.h"

#include <QPointF>

#include <functional>

namespace varomint {

// Tracks one press on a dock tile from the pointer's first move (the press) to its release.
// Before the long-press delay has passed, a move of more than 2 points starts the delay again
// from the new point; after it, more than 2 points cancels the pending long press and more
// than 6 makes the press a drag. The release runs the tap unless a long press fired or the
// press was a drag. The long press fires on the main queue once the delay passes. [main]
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

    bool isPressed() const { return pressed_; }
    bool didLongPress() const { return didLongPress_; }
    bool isDrag() const { return drag_; }

private:
    void arm(QPointF from);
    double secondsSinceArmed() const;

    double delay_;
    std::function<void()> tap_;
    std::function<void()> longPress_;
    std::function<void(bool)> pressedChanged_;
    bool pressed_ = false;
    bool didLongPress_ = false;
    bool drag_ = false;
    QPointF origin_;
    double armedAt_ = 0;  // uptime seconds
    platform::WorkItem task_;
};

}  // namespace varomint
