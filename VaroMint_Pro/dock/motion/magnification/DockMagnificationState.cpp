#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"

#include <cmath>

namespace varomint {

template <typename T>
bool DockMagnificationState::write(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

bool DockMagnificationState::write(double& field, double value) {
    if (field == value) return false;  // NaN never compares equal
    field = value;
    return true;
}

bool DockMagnificationState::write(std::optional<double>& field, std::optional<double> value) {
    if (field.has_value() != value.has_value()) {
        field = value;
        return true;
    }
    return field && write(*field, *value);
}

void DockMagnificationState::setContentPosition(std::optional<double> position) {
    if (write(contentPosition_, position)) emit changed();
}

void DockMagnificationState::setPaused(bool paused) {
    if (write(isPaused_, paused)) emit changed();
}

void DockMagnificationState::setMagnifying(bool magnifying) {
    if (write(isMagnifying_, magnifying)) emit changed();
}

void DockMagnificationState::setExpansions(double leading, double trailing) {
    const bool a = write(leadingExpansion_, leading);
    const bool b = write(trailingExpansion_, trailing);
    if (a || b) emit changed();
}

void DockMagnificationState::setInnerOcclusions(double leading, double trailing) {
    const bool a = write(leadingInnerOcclusion_, leading);
    const bool b = write(trailingInnerOcclusion_, trailing);
    if (a || b) emit changed();
}

void DockMagnificationState::setNearest(double scale, double nudge) {
    const bool a = write(nearestScale_, scale);
    const bool b = write(nearestNudge_, nudge);
    if (a || b) emit changed();
}

void DockMagnificationState::setNearestSlot(std::optional<QString> id, std::optional<double> center) {
    const bool a = write(nearestSlotId_, id);
    const bool b = write(nearestSlotCenter_, center);
    if (a || b) emit changed();
}

void DockMagnificationState::setNearestTile(double scale, double nudge, std::optional<QString> id,
                                            std::optional<double> center) {
    bool any = write(nearestScale_, scale);
    any |= write(nearestNudge_, nudge);
    any |= write(nearestSlotId_, id);
    any |= write(nearestSlotCenter_, center);
    if (any) emit changed();
}

void DockMagnificationState::easeEdgesToRest() {
    leadingExpansion_ = 0;
    trailingExpansion_ = 0;
    leadingInnerOcclusion_ = 0;
    trailingInnerOcclusion_ = 0;
    ++elasticEaseSession_;
    emit changed();
}

void DockMagnificationState::markPaused() {
    const bool a = write(isPaused_, true);
    const bool b = write(contentPosition_, std::nullopt);
    const bool c = write(isMagnifying_, false);
    if (a || b || c) emit changed();
}

void DockMagnificationState::reset() {
    bool any = write(contentPosition_, std::nullopt);
    any |= write(isPaused_, false);
    any |= write(isMagnifying_, false);
    any |= write(leadingExpansion_, 0.0);
    any |= write(trailingExpansion_, 0.0);
    any |= write(leadingInnerOcclusion_, 0.0);
    any |= write(trailingInnerOcclusion_, 0.0);
    any |= write(nearestScale_, 1.0);
    any |= write(nearestNudge_, 0.0);
    any |= write(nearestSlotId_, std::optional<QString>());
    any |= write(nearestSlotCenter_, std::nullopt);
    if (any) emit changed();
}

}  // namespace varomint
