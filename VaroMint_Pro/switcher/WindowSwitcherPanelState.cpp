#include "VaroMint_Pro/switcher/WindowSwitcherPanelState.h"

namespace varomint {

void WindowSwitcherPanelState::setSelectedWindowId(std::optional<qint64> id) {
    if (id == selectedWindowId_) return;
    selectedWindowId_ = id;
    emit selectedWindowIdChanged();
}

void WindowSwitcherPanelState::setPreviews(QList<WindowPreview> previews) {
    previews_ = std::move(previews);
    emit previewsChanged();
}

void WindowSwitcherPanelState::setScreen(std::optional<platform::Screen> screen) {
    if (screen == screen_) return;
    screen_ = std::move(screen);
    emit screenChanged();
}

void WindowSwitcherPanelState::setRemovingPreviewIds(QSet<QString> ids) {
    if (ids == removingPreviewIds_) return;
    removingPreviewIds_ = std::move(ids);
    emit removingPreviewIdsChanged();
}

void WindowSwitcherPanelState::setSearchQuery(const QString& query) {
    if (query == searchQuery_) return;
    searchQuery_ = query;
    emit searchQueryChanged();
}

void WindowSwitcherPanelState::reset() {
    // The screen first: a drawing without one shows nothing and need not follow the rest.
    setScreen(std::nullopt);
    setSearchQuery(QString());
    setSelectedWindowId(std::nullopt);
    setPreviews({});
    setRemovingPreviewIds({});
}

}  // namespace varomint
