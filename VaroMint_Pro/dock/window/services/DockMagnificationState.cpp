#include "VaroMint_Pro/dock/window/services/DockMagnificationState.h"

namespace varomint {

template <typename T>
bool DockMagnificationState::write(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

void DockMagnificationState::setExpansions(double leading, double trailing) {
    const bool a = write(leadingExpansion_, leading);
    const bool b = write(trailingExpansion_, trailing);
    if (a || b) emit changed();
}

void DockMagnificationState::setMagnifying(bool magnifying, std::optional<QPointF> contentPosition) {
    const bool a = write(isMagnifying_, magnifying);
    const bool b = write(contentPosition_, contentPosition);
    if (a || b) emit changed();
}

void DockMagnificationState::setNearest(double scale, double nudge) {
    const bool a = write(nearestScale_, scale);
    const bool b = write(nearestNudge_, nudge);
    if (a || b) emit changed();
}

void DockMagnificationState::easeToRest() {
    leadingExpansion_ = 0;
    trailingExpansion_ = 0;
    ++elasticEaseSession_;
    emit changed();
}

void DockMagnificationState::markPaused() {
    const bool a = write(isPaused_, true);
    const bool b = write(contentPosition_, std::optional<QPointF>());
    const bool c = write(isMagnifying_, false);
    if (a || b || c) emit changed();
}

void DockMagnificationState::setPaused(bool paused) {
    if (write(isPaused_, paused)) emit changed();
}

void DockMagnificationState::reset() {
    const bool a = write(contentPosition_, std::optional<QPointF>());
    const bool b = write(isPaused_, false);
    const bool c = write(isMagnifying_, false);
    const bool d = write(leadingExpansion_, 0.0);
    const bool e = write(trailingExpansion_, 0.0);
    if (a || b || c || d || e) emit changed();
}

}  // namespace varomint
