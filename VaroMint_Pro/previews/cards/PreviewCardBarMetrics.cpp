#include "VaroMint_Pro/previews/cards/PreviewCardBarMetrics.h"

#include "VaroMint_Pro/ui/SystemFont.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kHeaderMinIconSize = 16;
constexpr double kHeaderMaxIconSize = 64;
constexpr double kHeaderIconSizeWithTitle = 34;
constexpr double kHeaderIconSizeWithoutTitle = 22;
constexpr double kHeaderLineSpacing = 1;

bool isPresent(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// The title is part of the card at all: there is one, or the switcher header stands in for it.
bool titleParticipates(const PreviewConfiguration& configuration, const std::optional<QString>& title) {
    return showsSwitcherAppHeader(configuration) || title.has_value();
}

}  // namespace

std::optional<QString> cardTitle(const PreviewConfiguration& configuration, const WindowPreview& preview) {
    if (isPresent(preview.title)) return preview.title;
    if (showsSwitcherAppHeader(configuration)) return std::nullopt;
    if (!preview.appName.isEmpty()) return preview.appName;
    return std::nullopt;
}

bool showsSwitcherAppHeader(const PreviewConfiguration& configuration) {
    return configuration.context == PreviewContext::altTabWindowSwitcher && configuration.showsAppHeader;
}

bool switcherHeaderHasTitleLine(const PreviewConfiguration& configuration, const std::optional<QString>& title) {
    return title && configuration.showTitle && configuration.titleVisibility != PreviewElementVisibility::hidden;
}

bool switcherHeaderTitleVisible(const PreviewConfiguration& configuration, const std::optional<QString>& title,
                                bool hovered) {
    if (!title || !configuration.showTitle) return false;
    switch (configuration.titleVisibility) {
    case PreviewElementVisibility::always:
    case PreviewElementVisibility::dimmedOnHover: return true;
    case PreviewElementVisibility::onHover: return hovered;
    case PreviewElementVisibility::hidden: return false;
    }
    return false;
}

double switcherHeaderIconSize(const PreviewConfiguration& configuration, bool hasTitleLine) {
    if (configuration.appHeaderIconSize > 0)
        return std::clamp(configuration.appHeaderIconSize, kHeaderMinIconSize, kHeaderMaxIconSize);
    return hasTitleLine ? kHeaderIconSizeWithTitle : kHeaderIconSizeWithoutTitle;
}

double switcherAppHeaderHeight(const PreviewConfiguration& configuration, const std::optional<QString>& title) {
    if (!showsSwitcherAppHeader(configuration)) return 0;
    const bool twoLines = switcherHeaderHasTitleLine(configuration, title);
    const double icon = switcherHeaderIconSize(configuration, twoLines);
    double text = fontLineMetrics(systemFontOfSize(kSystemFontSize, QFont::DemiBold)).lineHeight();
    if (twoLines)
        text += kHeaderLineSpacing + fontLineMetrics(systemFontOfSize(kSmallSystemFontSize)).lineHeight();
    return std::max(icon, text);
}

double cardTitleRowHeight() {
    return fontLineMetrics(systemFontOfSize(kSystemFontSize)).lineHeight() + kCardBarElementPadding;
}

double previewCardBarHeight(const PreviewConfiguration& configuration, const std::optional<QString>& title,
                            const CardBarLayout& layout) {
    double titleHeight = 0;
    if (layout.titleTakesPart())
        titleHeight = showsSwitcherAppHeader(configuration) ? switcherAppHeaderHeight(configuration, title)
                                                            : cardTitleRowHeight();
    const double buttonsHeight =
        layout.buttonsTakePart() ? configuration.buttonSize + kCardBarElementPadding : 0;
    return std::max(titleHeight, buttonsHeight);
}

CardBarLayout measuredCardBarLayout(const PreviewConfiguration& configuration, const std::optional<QString>& title,
                                    bool hasActions, bool topBar) {
    CardBarLayout layout;
    layout.buttonsPlace = cardBarPlace(configuration.buttonPosition);
    layout.titlePlace = cardBarPlace(configuration.titlePosition);
    if (isTopPosition(configuration.buttonPosition) == topBar && hasActions) {
        const PreviewElementVisibility visibility = configuration.buttonVisibility;
        layout.buttonsShown =
            visibility == PreviewElementVisibility::always || visibility == PreviewElementVisibility::dimmedOnHover;
        layout.buttonsRevealedOnHover = visibility == PreviewElementVisibility::onHover;
    }
    if (isTopPosition(configuration.titlePosition) == topBar && titleParticipates(configuration, title)) {
        if (showsSwitcherAppHeader(configuration)) {
            layout.titleShown = true;
        } else if (configuration.showTitle) {
            const PreviewElementVisibility visibility = configuration.titleVisibility;
            layout.titleShown = visibility == PreviewElementVisibility::always ||
                                visibility == PreviewElementVisibility::dimmedOnHover;
            layout.titleRevealedOnHover = visibility == PreviewElementVisibility::onHover;
        }
    }
    return layout;
}

double previewCardBarsHeight(const PreviewConfiguration& configuration, const std::optional<QString>& title,
                             bool hasActions) {
    if (configuration.embedControls) return 0;
    double height = 0;
    for (const bool topBar : {true, false}) {
        const CardBarLayout layout = measuredCardBarLayout(configuration, title, hasActions, topBar);
        if (!layout.isEmpty()) height += previewCardBarHeight(configuration, title, layout) + kCardBarSpacing;
    }
    return height;
}

}  // namespace varomint
