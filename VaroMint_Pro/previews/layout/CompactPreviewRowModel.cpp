#include "VaroMint_Pro/previews/layout/CompactPreviewRowModel.h"

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/CompactPreviewRowHeight.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <algorithm>
#include <array>

namespace varomint {

namespace {

double verticalPadding(PreviewCompactItemSize size) {
    switch (size) {
    case PreviewCompactItemSize::xSmall: return 5;
    case PreviewCompactItemSize::small: return 6;
    case PreviewCompactItemSize::medium: return 8;
    case PreviewCompactItemSize::large: return 10;
    case PreviewCompactItemSize::xLarge: return 12;
    }
    return 8;
}

int itemSizeIndex(PreviewCompactItemSize size) {
    switch (size) {
    case PreviewCompactItemSize::xSmall: return 0;
    case PreviewCompactItemSize::small: return 1;
    case PreviewCompactItemSize::medium: return 2;
    case PreviewCompactItemSize::large: return 3;
    case PreviewCompactItemSize::xLarge: return 4;
    }
    return 2;
}

constexpr std::array<SystemTextStyle, 5> kTitleStyles{SystemTextStyle::caption1, SystemTextStyle::callout,
                                                      SystemTextStyle::body, SystemTextStyle::headline,
                                                      SystemTextStyle::title3};
constexpr std::array<SystemTextStyle, 5> kSubtitleStyles{SystemTextStyle::caption2, SystemTextStyle::caption1,
                                                         SystemTextStyle::caption1, SystemTextStyle::callout,
                                                         SystemTextStyle::body};

QString applicationName(const WindowPreview& preview) {
    if (!preview.appName.isEmpty()) return preview.appName;
    return localizedText(u"Application", u"Fallback compact preview app name");
}

bool hasAppIcon(const WindowPreviewPanelContent& panel, const WindowPreview& preview) {
    return preview.appIconPresentation && (preview.isPlaceholder() || panel.configuration().compactShowsAppIcon);
}

}  // namespace

std::pair<QString, std::optional<QString>> compactTitles(const WindowPreviewPanelContent& panel,
                                                         const WindowPreview& preview) {
    const PreviewConfiguration& configuration = panel.configuration();
    const QString appName = applicationName(preview);
    const bool titled = preview.title && !preview.title->isEmpty();
    if (preview.isPlaceholder()) {
        if (titled) return {appName, *preview.title};
        return {appName, localizedText(u"No Open Windows", u"Windowless compact preview subtitle")};
    }
    const QString windowTitle =
        titled ? *preview.title : localizedText(u"Untitled Window", u"Fallback compact preview title");
    std::optional<QString> inactiveLabel;
    if (configuration.showsMinimizedHiddenLabels && preview.inactiveState) inactiveLabel = label(*preview.inactiveState);
    switch (configuration.compactTitleFormat) {
    case PreviewCompactTitleFormat::titleOnly: return {windowTitle, inactiveLabel};
    case PreviewCompactTitleFormat::appNameAndTitle:
        if (!inactiveLabel) return {appName, windowTitle};
        return {appName, safeLocalizedFormat(QStringLiteral("%@ · %@"), {windowTitle, *inactiveLabel})};
    case PreviewCompactTitleFormat::appNameOnly: return {appName, inactiveLabel};
    }
    return {windowTitle, inactiveLabel};
}

CompactPreviewIconKind compactIconKind(const WindowPreviewPanelContent& panel, const WindowPreview& preview) {
    if (hasAppIcon(panel, preview))
        return CompactPreviewIconKind::dockIcon(preview.appIconPresentation->customIconPath,
                                                preview.appIconPresentation->hasConfiguredCustomIcon);
    if (preview.browserProfileIcon) return CompactPreviewIconKind::browserProfile();
    return CompactPreviewIconKind::none();
}

bool compactControlsVisible(const WindowPreviewPanelContent& panel, const WindowPreview& preview,
                            const QList<WindowPreview>& previews) {
    const std::optional<int> selected = panel.selectedIndex();
    if (selected && *selected >= 0 && *selected < previews.size() && previews[*selected].id == preview.id) return true;
    if (panel.state().hoveredPreviewId != preview.id) return false;
    if (panel.configuration().context != PreviewContext::altTabWindowSwitcher) return true;
    return panel.inputs().selectedWindowId == preview.windowId;
}

bool compactRowShowsControls(const WindowPreviewPanelContent& panel, const WindowPreview& preview,
                             const QList<WindowPreview>& previews) {
    return !panel.configuration().compactHidesControls && compactControlsVisible(panel, preview, previews);
}

CompactPreviewRowSignature compactRowSignature(const WindowPreviewPanelContent& panel, const WindowPreview& preview,
                                               const QList<WindowPreview>& previews, const QString& title,
                                               const std::optional<QString>& subtitle, bool isSelected) {
    const PreviewConfiguration& configuration = panel.configuration();
    CompactPreviewRowSignature signature;
    signature.previewId = preview.id;
    signature.windowId = preview.windowId;
    signature.title = title;
    signature.subtitle = subtitle;
    signature.iconKind = compactIconKind(panel, preview);
    signature.isKeyboardSelected = isSelected;
    signature.controlsVisible = compactControlsVisible(panel, preview, previews);
    signature.itemSize = toRaw(configuration.compactItemSize);
    signature.iconSize = compactIconSide(panel);
    signature.titleTextSize = toRaw(configuration.compactTitleTextSize);
    signature.compactShowsAppIcon = configuration.compactShowsAppIcon;
    signature.compactHidesControls = configuration.compactHidesControls;
    signature.buttonVisibility = toRaw(configuration.buttonVisibility);
    signature.monochromeButtons = configuration.monochromeButtons;
    signature.buttonSize = configuration.buttonSize;
    for (const PreviewAction action : panel.previewActions(preview)) signature.enabledActions.append(toRaw(action));
    return signature;
}

double compactIconSide(const WindowPreviewPanelContent& panel) {
    const PreviewConfiguration& configuration = panel.configuration();
    if (configuration.compactIconSize > 0) return std::clamp(configuration.compactIconSize, 16.0, 64.0);
    return automaticIconSize(configuration.compactItemSize);
}

double compactVerticalPadding(const WindowPreviewPanelContent& panel) {
    return verticalPadding(panel.configuration().compactItemSize);
}

int compactTextSizeIndex(const WindowPreviewPanelContent& panel) {
    const PreviewConfiguration& configuration = panel.configuration();
    switch (configuration.compactTitleTextSize) {
    case PreviewCompactTextSize::automatic: return itemSizeIndex(configuration.compactItemSize);
    case PreviewCompactTextSize::extraSmall: return 0;
    case PreviewCompactTextSize::small: return 1;
    case PreviewCompactTextSize::medium: return 2;
    case PreviewCompactTextSize::large: return 3;
    case PreviewCompactTextSize::extraLarge: return 4;
    }
    return itemSizeIndex(configuration.compactItemSize);
}

SystemTextStyle compactTitleStyle(int textSizeIndex) { return kTitleStyles[std::clamp(textSizeIndex, 0, 4)]; }

SystemTextStyle compactSubtitleStyle(int textSizeIndex) { return kSubtitleStyles[std::clamp(textSizeIndex, 0, 4)]; }

FontLineMetrics compactPreviewFontMetrics(SystemTextStyle style) {
    // Measured once per style: the list's height is asked for on every rebuild.
    static const std::array<FontLineMetrics, 11> metrics = [] {
        std::array<FontLineMetrics, 11> all{};
        for (int i = 0; i < 11; ++i) all[i] = fontLineMetrics(systemFont(SystemTextStyle(i)));
        return all;
    }();
    return metrics[std::size_t(style)];
}

double compactRowHeight(const WindowPreviewPanelContent& panel, const WindowPreview& preview) {
    const PreviewConfiguration& configuration = panel.configuration();
    const std::optional<QString> subtitle = compactTitles(panel, preview).second;
    const bool hasSubtitle = subtitle && !subtitle->isEmpty();
    return compactPreviewRowHeight(hasSubtitle, configuration.compactTitleTextSize, configuration.compactItemSize,
                                   compactIconSide(panel), compactPreviewFontMetrics);
}

double compactContentHeight(const WindowPreviewPanelContent& panel, const QList<WindowPreview>& previews) {
    double height = 0;
    for (const WindowPreview& preview : previews) height += compactRowHeight(panel, preview);
    return height;
}

}  // namespace varomint
