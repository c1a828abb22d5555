#include "VaroMint_Pro/dock/navigation/DockKeyboardNavCoordinator.h"

#include <algorithm>
#include <cmath>

namespace varomint {

DockKeyboardNavCoordinator::DockKeyboardNavCoordinator(std::function<void()> proposalHaptic, QObject* parent)
    : QObject(parent), proposalHaptic_(std::move(proposalHaptic)) {}

void DockKeyboardNavCoordinator::setRegisteredIDs(const QStringList& ids) {
    if (registeredIDs_ == ids) return;
    registeredIDs_ = ids;
    emit registeredIDsChanged();
}

void DockKeyboardNavCoordinator::setDraggingID(const std::optional<QString>& id) {
    if (draggingID_ == id) return;
    draggingID_ = id;
    emit draggingIDChanged();
}

void DockKeyboardNavCoordinator::setDragTranslation(QSizeF translation) {
    if (dragTranslation_ == translation) return;
    dragTranslation_ = translation;
    emit dragTranslationChanged();
}

void DockKeyboardNavCoordinator::setProposedDropIndex(std::optional<qsizetype> index) {
    if (proposedDropIndex_ == index) return;
    proposedDropIndex_ = index;
    emit proposedDropIndexChanged();
}

void DockKeyboardNavCoordinator::setPendingGroupDropTargetID(const std::optional<QString>& id) {
    if (pendingGroupDropTargetID_ == id) return;
    pendingGroupDropTargetID_ = id;
    emit pendingGroupDropTargetIDChanged();
}

void DockKeyboardNavCoordinator::propose(qsizetype index, bool haptic) {
    const bool changed = proposedDropIndex_ != index;
    setProposedDropIndex(index);
    if (changed && haptic && proposalHaptic_) proposalHaptic_();
}

void DockKeyboardNavCoordinator::beginDrag(const QString& id) {
    setDraggingID(id);
    setDragTranslation({0, 0});
    setPendingGroupDropTargetID(std::nullopt);
    if (const qsizetype at = registeredIDs_.indexOf(id); at >= 0) setProposedDropIndex(at);
}

void DockKeyboardNavCoordinator::updateDrag(qsizetype index, bool haptic, QSizeF translation) {
    setDragTranslation(translation);
    setPendingGroupDropTargetID(std::nullopt);
    if (registeredIDs_.isEmpty()) return;
    propose(std::clamp<qsizetype>(index, 0, registeredIDs_.size()), haptic);
}

void DockKeyboardNavCoordinator::updateDragFromTranslation(DockPosition position, QSizeF translation, double iconSize,
                                                           double spacing) {
    setDragTranslation(translation);
    setPendingGroupDropTargetID(std::nullopt);
    if (!draggingID_) return;
    const qsizetype i = registeredIDs_.indexOf(*draggingID_);
    if (i < 0) return;
    const double step = std::max(1.0, iconSize + spacing);
    const double along = isVertical(position) ? translation.height() : translation.width();
    // A translation that is undefined or too far to count in whole steps proposes nothing new.
    const double steps = std::round(along / step);
    constexpr double kStepLimit = 9.2e18;  // inside the signed 64-bit range
    if (!std::isfinite(steps) || std::abs(steps) >= kStepLimit) return;
    // Worked out in floating point and clamped to the row before it becomes an index.
    double target = double(i) + steps;
    if (target > double(i)) target = std::max(double(i) + 1, target - 1);
    propose(qsizetype(std::clamp(target, 0.0, double(registeredIDs_.size() - 1))), true);
}

void DockKeyboardNavCoordinator::completeDrag() {
    if (draggingID_ && proposedDropIndex_ && onDragComplete_) {
        // The handler may write the profile, whose refresh installs a new handler: call a copy.
        const DragCompletion completion = onDragComplete_;
        completion(*draggingID_, *proposedDropIndex_);
    }
    endDrag();
}

void DockKeyboardNavCoordinator::endDrag() {
    setDraggingID(std::nullopt);
    setDragTranslation({0, 0});
    setProposedDropIndex(std::nullopt);
    setPendingGroupDropTargetID(std::nullopt);
}

}  // namespace varomint
