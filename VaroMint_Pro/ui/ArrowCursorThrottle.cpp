#include "VaroMint_Pro/ui/ArrowCursorThrottle.h"

namespace varomint {

bool ArrowCursorThrottle::shouldSet(bool isArrow, double now) {
    if (isArrow && lastCursorWasArrow_ && now - lastArrowCursorTime_ < kArrowInterval) return false;
    if (isArrow) lastArrowCursorTime_ = now;
    lastCursorWasArrow_ = isArrow;
    return true;
}

}  // namespace varomint
