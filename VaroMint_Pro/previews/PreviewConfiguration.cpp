#include "VaroMint_Pro/previews/PreviewConfiguration.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;

// The three members of one per-context setting.
template <StoredValue T>
struct Triple {
    const SettingsKey<T>& dock;
    const SettingsKey<T>& switcher;
    const SettingsKey<T>& glance;
};

// Every member is read, whichever context is asked for, so that each resolve touches (and
// registers) the same keys.
template <StoredValue T>
T pick(const Defaults& defaults, PreviewContext context, const Triple<T>& keys) {
    T dock = defaults.get(keys.dock);
    T switcher = defaults.get(keys.switcher);
    T glance = defaults.get(keys.glance);
    switch (context) {
    case PreviewContext::dockPreview: return dock;
    case PreviewContext::altTabWindowSwitcher: return switcher;
    case PreviewContext::glance: return glance;
    }
    return dock;
}

}  // namespace

PreviewConfiguration PreviewConfiguration::resolve(PreviewContext context) {
    return resolve(context, Defaults::standard());
}

PreviewConfiguration PreviewConfiguration::resolve(PreviewContext context, const Defaults& d) {
    const bool dock = context == PreviewContext::dockPreview;
    const bool switcher = context == PreviewContext::altTabWindowSwitcher;
    const bool glance = context == PreviewContext::glance;

    PreviewConfiguration c;
    c.context = context;
    c.cardWidth = d.get(K::previewCardWidth());
    c.selectionOpacity = d.get(K::previewSelectionOpacity());
    const PreviewHoverAction hoverAction = d.get(K::previewHoverAction());
    c.hoverAction = dock ? hoverAction : PreviewHoverAction::none;
    c.hoverActionDelay = d.get(K::previewHoverActionDelay());
    const PreviewScrollAction scrollUp = d.get(K::previewScrollUpAction());
    const PreviewScrollAction scrollDown = d.get(K::previewScrollDownAction());
    c.scrollUpAction = dock ? scrollUp : PreviewScrollAction::none;
    c.scrollDownAction = dock ? scrollDown : PreviewScrollAction::none;
    c.fullSizeDimsPanel = d.get(K::previewFullSizeDimPanel());

    c.buttonVisibility = pick(d, context, Triple<PreviewElementVisibility>{K::previewButtonVisibility(),
        K::windowSwitcherPreviewButtonVisibility(), K::glancePreviewButtonVisibility()});
    c.enabledActionOrder = pick(d, context, Triple<QList<PreviewAction>>{K::previewEnabledActionOrder(),
        K::windowSwitcherPreviewEnabledActionOrder(), K::glancePreviewEnabledActionOrder()});
    c.monochromeButtons = pick(d, context, Triple<bool>{K::previewMonochromeButtons(),
        K::windowSwitcherPreviewMonochromeButtons(), K::glancePreviewMonochromeButtons()});
    c.buttonPillStyle = pick(d, context, Triple<bool>{K::previewButtonPillStyle(),
        K::windowSwitcherPreviewButtonPillStyle(), K::glancePreviewButtonPillStyle()});
    c.buttonSize = pick(d, context, Triple<double>{K::previewButtonSize(), K::windowSwitcherPreviewButtonSize(),
        K::glancePreviewButtonSize()});
    c.showTitle = pick(d, context, Triple<bool>{K::previewShowTitle(), K::windowSwitcherPreviewShowTitle(),
        K::glancePreviewShowTitle()});
    c.titlePillStyle = pick(d, context, Triple<bool>{K::previewTitlePillStyle(),
        K::windowSwitcherPreviewTitlePillStyle(), K::glancePreviewTitlePillStyle()});
    c.titleVisibility = pick(d, context, Triple<PreviewElementVisibility>{K::previewTitleVisibility(),
        K::windowSwitcherPreviewTitleVisibility(), K::glancePreviewTitleVisibility()});
    c.buttonPosition = pick(d, context, Triple<PreviewElementPosition>{K::previewButtonPosition(),
        K::windowSwitcherPreviewButtonPosition(), K::glancePreviewButtonPosition()});
    c.titlePosition = pick(d, context, Triple<PreviewElementPosition>{K::previewTitlePosition(),
        K::windowSwitcherPreviewTitlePosition(), K::glancePreviewTitlePosition()});
    c.embedControls = pick(d, context, Triple<bool>{K::previewEmbedControls(),
        K::windowSwitcherPreviewEmbedControls(), K::glancePreviewEmbedControls()});
    c.dynamicImageSizing = pick(d, context, Triple<bool>{K::previewDynamicImageSizing(),
        K::windowSwitcherPreviewDynamicImageSizing(), K::glancePreviewDynamicImageSizing()});
    c.animationsEnabled = d.get(K::previewAnimationsEnabled());

    c.compactThreshold = pick(d, context, Triple<qint64>{K::previewCompactThreshold(),
        K::windowSwitcherPreviewCompactThreshold(), K::glancePreviewCompactThreshold()});
    c.compactShowsAppIcon = pick(d, context, Triple<bool>{K::previewCompactShowAppIcon(),
        K::windowSwitcherPreviewCompactShowAppIcon(), K::glancePreviewCompactShowAppIcon()});
    c.compactTitleFormat = pick(d, context, Triple<PreviewCompactTitleFormat>{K::previewCompactTitleFormat(),
        K::windowSwitcherPreviewCompactTitleFormat(), K::glancePreviewCompactTitleFormat()});
    c.compactItemSize = pick(d, context, Triple<PreviewCompactItemSize>{K::previewCompactItemSize(),
        K::windowSwitcherPreviewCompactItemSize(), K::glancePreviewCompactItemSize()});
    c.compactIconSize = pick(d, context, Triple<double>{K::previewCompactIconSize(),
        K::windowSwitcherPreviewCompactIconSize(), K::glancePreviewCompactIconSize()});
    c.compactTitleTextSize = pick(d, context, Triple<PreviewCompactTextSize>{K::previewCompactTitleTextSize(),
        K::windowSwitcherPreviewCompactTitleTextSize(), K::glancePreviewCompactTitleTextSize()});
    c.compactHidesControls = pick(d, context, Triple<bool>{K::previewCompactHideControls(),
        K::windowSwitcherPreviewCompactHideControls(), K::glancePreviewCompactHideControls()});

    c.showsAppHeader = pick(d, context, Triple<bool>{K::previewShowAppName(), K::windowSwitcherShowAppHeader(),
        K::glanceShowAppHeader()});
    const bool processStats = d.get(K::previewShowProcessStats());
    c.showsProcessStats = dock && processStats;
    const bool lastFocused = d.get(K::windowSwitcherShowLastFocused());
    c.showsLastFocusedTime = switcher && lastFocused;
    const double switcherIconSize = d.get(K::windowSwitcherAppIconSize());
    const double glanceIconSize = d.get(K::glanceAppIconSize());
    c.appHeaderIconSize = dock ? kDockPreviewAppHeaderIconSize : switcher ? switcherIconSize : glanceIconSize;
    const PreviewPanelScrollDirection switcherDirection = d.get(K::windowSwitcherScrollDirection());
    c.gridScrollDirection = switcher ? switcherDirection : PreviewPanelScrollDirection::horizontal;
    const qint64 dockRows = d.get(K::previewMaxGridRows());
    const qint64 switcherTracks = d.get(K::windowSwitcherMaxGridTracks());
    c.maxGridTracks = glance ? kGlanceMaxGridTracks : switcher ? switcherTracks : dockRows;
    const bool ignoreScreenLimit = d.get(K::windowSwitcherIgnoreScreenLimit());
    c.ignoresScreenLimit = switcher && ignoreScreenLimit;
    const bool keepOpen = d.get(K::windowSwitcherKeepOpenAfterWindowAction());
    c.keepsOpenAfterWindowAction = switcher && keepOpen;
    c.showsMinimizedHiddenLabels = pick(d, context, Triple<bool>{K::dockPreviewShowMinimizedHiddenLabels(),
        K::windowSwitcherShowMinimizedHiddenLabels(), K::glanceShowMinimizedHiddenLabels()});
    return c;
}

}  // namespace varomint
