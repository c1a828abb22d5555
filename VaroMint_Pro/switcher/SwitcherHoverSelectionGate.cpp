#include "VaroMint_Pro/switcher/SwitcherHoverSelectionGate.h"

#include <cmath>

namespace varomint {

namespace {
constexpr double kHoverMovementThreshold = 1.0;  // points, straight-line distance
}  // namespace

void SwitcherHoverSelectionGate::reset(std::optional<QPointF> origin) {
    origin_ = origin;
    moved_ = false;
}

bool SwitcherHoverSelectionGate::hover(QPointF pointer) {
    if (moved_) return true;
    if (!origin_) {
        origin_ = pointer;
        return false;
    }
    const QPointF delta = pointer - *origin_;
    moved_ = std::hypot(delta.x(), delta.y()) > kHoverMovementThreshold;
    return moved_;
}

}  // namespace varomint
