#pragma once

#include <QtGlobal>

namespace varomint {

// One tile's hover session: turns raw enter and leave events with an enter and an exit delay
// into decisions its caller carries out. Every step that schedules or cancels work moves the
// generation on, so a delayed step that fires after a later decision fails its commit.
class DockHoverSessionGate {
public:
    // The decision of one hover change and what the caller must do with it.
    struct Transition {
        enum class Kind {
            scheduleEntry,  // schedule the entry after `delay`, then commit it under `generation`
            scheduleExit,   // schedule the exit after `delay`, then commit it under `generation`
            none,
            activateNow,    // activate at once; the gate is already active
            cancelEntry,
            cancelExit,     // the session stays active
        };
        Kind kind = Kind::none;
        double delay = 0;
        quint64 generation = 0;

        static Transition scheduleEntry(double delay, quint64 generation) {
            return {Kind::scheduleEntry, delay, generation};
        }
        static Transition scheduleExit(double delay, quint64 generation) {
            return {Kind::scheduleExit, delay, generation};
        }
        static Transition of(Kind kind) { return {kind, 0, 0}; }
        bool operator==(const Transition&) const = default;
    };

    // The pointer is inside the tile.
    Transition enter(double enterDelay);
    // Every hover change; inside, exactly `enter(enterDelay)`.
    Transition transition(bool isInside, double enterDelay, double exitDelay);
    // Called by the entry work when it fires; true means activate.
    bool commitEntry(quint64 generation);
    // Called by the exit work when it fires; true means deactivate.
    bool commitExit(quint64 generation);
    // Forgets the session: every step scheduled before fails its commit.
    void reset();

    quint64 generation() const { return generation_; }
    bool isEntryPending() const { return entryPending_; }
    bool isActive() const { return active_; }
    bool isExitPending() const { return exitPending_; }

private:
    quint64 generation_ = 0;  // wraps on overflow
    bool entryPending_ = false;
    bool active_ = false;
    bool exitPending_ = false;
};

}  // namespace varomint
