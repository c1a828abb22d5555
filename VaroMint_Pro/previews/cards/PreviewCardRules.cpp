#include "VaroMint_Pro/previews/cards/PreviewCardRules.h"

#include "VaroMint_Pro/previews/cards/PreviewCardBarMetrics.h"
#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <algorithm>

namespace varomint::preview_card {

namespace {

constexpr double kMinRadius = 8;
constexpr double kCardRadiusInset = 4;
constexpr double kThumbnailRadiusInset = 6;

}  // namespace

double cornerRadius(double panelCornerRadius) { return std::max(panelCornerRadius - kCardRadiusInset, kMinRadius); }

double thumbnailCornerRadius(double panelCornerRadius) {
    return std::max(cornerRadius(panelCornerRadius) - kThumbnailRadiusInset, kMinRadius);
}

double currentPanelCornerRadius() { return Defaults::standard().get(SettingsKeys::panelCornerRadius()); }

bool isHighlighted(const WindowPreviewPanelContent& panel, int index, const WindowPreview& preview) {
    const std::optional<int> selected = panel.selectedIndex();
    const bool isSelected = selected && *selected == index;
    const PreviewNavigationSource* navigation = panel.inputs().navController;
    if (navigation && navigation->isActive()) return isSelected;
    if (panel.state().hoveredPreviewId == preview.id) {
        if (panel.configuration().context == PreviewContext::altTabWindowSwitcher) return isSelected;
        return true;
    }
    return isSelected;
}

bool buttonsVisibleNow(const WindowPreviewPanelContent& panel, const WindowPreview& preview, bool isHighlighted) {
    if (panel.previewActions(preview).isEmpty()) return false;
    switch (panel.configuration().buttonVisibility) {
    case PreviewElementVisibility::always:
    case PreviewElementVisibility::dimmedOnHover: return true;
    case PreviewElementVisibility::onHover: return isHighlighted;
    case PreviewElementVisibility::hidden: return false;
    }
    return false;
}

CardBarLayout barLayout(const WindowPreviewPanelContent& panel, const WindowPreview& preview,
                        const std::optional<QString>& title, bool isHighlighted, bool topBar) {
    const PreviewConfiguration& configuration = panel.configuration();
    CardBarLayout layout;
    layout.buttonsPlace = cardBarPlace(configuration.buttonPosition);
    layout.titlePlace = cardBarPlace(configuration.titlePosition);
    if (isTopPosition(configuration.buttonPosition) == topBar) {
        layout.buttonsShown = buttonsVisibleNow(panel, preview, isHighlighted);
        layout.buttonsRevealedOnHover = panel.hoverRevealsButtons(preview);
    }
    const bool titleParticipates = title.has_value() || showsSwitcherAppHeader(configuration);
    if (titleParticipates && isTopPosition(configuration.titlePosition) == topBar) {
        layout.titleShown = panel.showsTitle(title, isHighlighted);
        layout.titleRevealedOnHover = panel.hoverRevealsTitle(title);
    }
    return layout;
}

QSizeF cardSize(const WindowPreviewPanelContent& panel, const WindowPreview& preview) {
    const QSizeF image = panel.previewImageSize(preview);
    const std::optional<QString> title = cardTitle(panel.configuration(), preview);
    const double bars = previewCardBarsHeight(panel.configuration(), title, !panel.previewActions(preview).isEmpty());
    return {image.width() + 2 * kPadding, image.height() + 2 * kPadding + bars};
}

bool isDragging(const WindowPreviewPanelContent& panel, const WindowPreview& preview) {
    return panel.state().draggingPreviewId == preview.id;
}

bool showsFocusRing(const WindowPreviewPanelContent& panel, const WindowPreview& preview) {
    return preview.isFocused && panel.visiblePreviews().size() >= 2;
}

bool hoverShowsFullSizePreview(const WindowPreviewPanelContent& panel) {
    const PreviewConfiguration& configuration = panel.configuration();
    return configuration.context == PreviewContext::dockPreview &&
           configuration.hoverAction == PreviewHoverAction::previewFullSize;
}

}  // namespace varomint::preview_card
