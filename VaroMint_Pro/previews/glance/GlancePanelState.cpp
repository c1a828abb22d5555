#include "VaroMint_Pro/previews/glance/GlancePanelState.h"

namespace varomint {

void GlancePanelState::setPreviews(QList<WindowPreview> previews) {
    previews_ = std::move(previews);
    emit previewsChanged();
}

void GlancePanelState::setPreviewImage(qsizetype index, const QImage& image) {
    if (index < 0 || index >= previews_.size()) return;
    previews_[index].image = image;
    emit previewsChanged();
}

void GlancePanelState::removePreviews(qint64 windowId) {
    if (previews_.removeIf([windowId](const WindowPreview& p) { return p.windowId == windowId; }) == 0) return;
    emit previewsChanged();
}

void GlancePanelState::setSelectedWindowId(std::optional<qint64> windowId) {
    if (selectedWindowId_ == windowId) return;
    selectedWindowId_ = windowId;
    emit selectedWindowIdChanged();
}

void GlancePanelState::setScreen(std::optional<platform::Screen> screen) {
    if (screen_ == screen) return;
    screen_ = std::move(screen);
    emit screenChanged();
}

void GlancePanelState::setAppIcon(std::optional<QImage> icon) {
    if (appIcon_ == icon) return;
    appIcon_ = std::move(icon);
    emit appIconChanged();
}

void GlancePanelState::setAppName(const QString& name) {
    if (appName_ == name) return;
    appName_ = name;
    emit appNameChanged();
}

void GlancePanelState::setShowsHeader(bool shows) {
    if (showsHeader_ == shows) return;
    showsHeader_ = shows;
    emit showsHeaderChanged();
}

}  // namespace varomint
