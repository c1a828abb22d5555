#include "VaroMint_Pro/dock/view/edit/ProfileEditDropState.h"

namespace varomint {

ProfileEditDropState ProfileEditDropState::preview(qsizetype index, QList<DockItem> items) {
    ProfileEditDropState state;
    state.phase_ = Phase::preview;
    state.index_ = index;
    state.items_ = std::move(items);
    return state;
}

ProfileEditDropState ProfileEditDropState::committed() {
    ProfileEditDropState state;
    state.phase_ = Phase::committed;
    return state;
}

std::optional<qsizetype> ProfileEditDropState::previewIndex() const {
    if (!isPreview()) return std::nullopt;
    return index_;
}

ProfileEditDropState::SlotHint ProfileEditDropState::slotHint() const {
    if (!isPreview()) return {};
    return {index_, false};
}

void ProfileEditDropState::showPreview(qsizetype index, QList<DockItem> items, const std::function<void()>& haptic) {
    if (isPreview() && index_ == index && items_ == items) return;
    const bool moved = !isPreview() || index_ != index;
    *this = preview(index, std::move(items));
    if (haptic && moved) haptic();
}

void ProfileEditDropState::clearPreview() {
    if (isPreview()) *this = ProfileEditDropState();
}

}  // namespace varomint
