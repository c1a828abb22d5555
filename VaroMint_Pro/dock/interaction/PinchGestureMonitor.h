#pragma once

#include "Platform/input/Constants.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace varomint {

// Holds the pinch handlers of the tile under the pointer and fires them from the trackpad's
// gesture events, which the listen-only gesture tap feeds in. A gesture sums its magnification;
// past a quarter in (negative) or out it fires at most one handler, and once past, the rest of
// the gesture is ignored even when the guard refused. Main thread.
//
// Each registration gets its own ticket and only that ticket unregisters it, so a tile that
// lets go late cannot take the handlers of the tile that registered after it.
class PinchGestureMonitor {
public:
    struct Handlers {
        std::function<bool()> guard;  // asked first; false lets the pinch pass
        std::function<void()> pinchIn;
        std::function<void()> pinchOut;
    };
    using Ticket = quint64;
    enum class Direction { in, out };

    // `setTapEnabled` turns the gesture tap on and off; `haptic` plays when a pinch fires.
    PinchGestureMonitor(std::function<void(bool)> setTapEnabled, std::function<void()> haptic);

    // The handlers for the next pinch (a gesture in progress keeps the ones it began with);
    // replaces any earlier registration and turns the tap on.
    Ticket registerHandlers(Handlers handlers);
    // Clears the handlers and turns the tap off when `ticket` is the current registration;
    // during a gesture only once it ends.
    void unregister(Ticket ticket);

    static constexpr double kThreshold = 0.25;
    static constexpr qint64 kZoomGestureType = platform::kGestureTypeMagnification;
    static constexpr qint64 kPhaseBegan = platform::kGesturePhaseBegan;
    static constexpr qint64 kPhaseEnded = platform::kGesturePhaseEnded;
    static constexpr qint64 kPhaseCancelled = platform::kGesturePhaseCancelled;

    // One gesture event of the tap: its gesture type, phase bits and magnification delta.
    void handleGestureEvent(qint64 gestureType, qint64 phase, double delta);

    // The same steps for a caller that reads the phases itself.
    void gestureBegan();
    // The pinch passed the threshold; fires at most once per gesture.
    void pinchPassedThreshold(Direction direction);
    void gestureEnded();

    bool isRegistered() const { return registered_.has_value(); }
    bool isGestureActive() const { return inGesture_; }

private:
    struct Registration {
        Ticket ticket;
        Handlers handlers;
    };
    void clear();

    std::function<void(bool)> setTapEnabled_;
    std::function<void()> haptic_;
    std::optional<Registration> registered_;
    std::optional<Handlers> active_;  // taken at the gesture's start
    bool inGesture_ = false;
    bool firedThisGesture_ = false;
    double accumulator_ = 0;
    std::optional<Ticket> pendingUnregister_;
    Ticket nextTicket_ = 1;
};

}  // namespace varomint
