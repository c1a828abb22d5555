#pragma once

namespace varomint {

// The application's cursor rule: the arrow set again less than 0.5 s after the last arrow, with
// no other cursor in between, is skipped; any other cursor passes at once and lets the next
// arrow through. Views that reset the arrow on every pointer move then cost one set per half
// second. One per application; main thread.
class ArrowCursorThrottle {
public:
    static constexpr double kArrowInterval = 0.5;  // seconds

    // Whether a cursor set at media time `now` (seconds) goes through.
    bool shouldSet(bool isArrow, double now);

private:
    bool lastCursorWasArrow_ = false;
    double lastArrowCursorTime_ = 0;
};

}  // namespace varomint
