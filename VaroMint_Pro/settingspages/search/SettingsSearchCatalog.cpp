#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"

#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/dock/window/HandoffAvailability.h"
#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>

namespace varomint {

namespace K = SettingsKeys;
using corvalle::SettingsSearchItem;

namespace {

using Environment = SettingsSearchCatalog::Environment;
using Rule = bool (*)(const Environment&);

bool on(const Environment& e, const SettingsKey<bool>& key) { return e.settings.get(key); }

template <typename T>
bool is(const Environment& e, const SettingsKey<T>& key, T value) {
    return e.settings.get(key) == value;
}

bool twoOrMoreDisplays(const Environment& e) { return e.screens.screens().size() >= 2; }

qsizetype enabledProfileCount(const Environment& e) {
    return SettingsSearchCatalog::enabledDockProfiles(e.settings).size();
}

bool notTaskbar(const Environment& e) { return !is(e, K::dockStyle(), DockStyle::taskbar); }

bool shelfShows(const Environment& e, FooterZonePageKind page) {
    return on(e, K::enableFileTray()) && pages(e.settings.get(K::shelfPageConfiguration())).contains(page);
}

bool buttonsShown(const Environment& e, const SettingsKey<PreviewElementVisibility>& key) {
    return !is(e, key, PreviewElementVisibility::hidden);
}

bool anyActionButton(const Environment& e, bool (*matches)(const ActionButtonAction&)) {
    const ActionButtonConfiguration configuration = e.settings.get(K::actionButtonConfiguration());
    return std::ranges::any_of(configuration.buttons,
                               [matches](const ActionButtonItem& button) { return matches(button.action); });
}

bool hasQuickActionsWidget(const Environment& e) {
    for (const WidgetStackConfig& stack : e.settings.get(K::widgetStackLibrary()))
        for (const WidgetInstance& widget : stack.widgetInstances)
            if (widget.typeId == u"controlPanelActions") return true;
    return false;
}

bool cardWidgets(const Environment& e) { return is(e, K::widgetStackStyle(), WidgetStackStyle::card); }

bool widgetCardFill(const Environment& e, WidgetCardBackgroundFill fill) {
    return is(e, K::widgetCardBackgroundFill(), fill);
}

bool widgetCardImageSet(const Environment& e) { return e.settings.get(K::widgetCardBackgroundImagePath()).has_value(); }

bool dockGlass(const Environment& e) { return is(e, K::dockBackgroundStyle(), DockBackgroundStyle::liquidGlass); }

bool systemGlass(const Environment& e) { return e.systemHasGlass && e.systemHasGlass(); }
// A capability the caller did not say anything about counts as present.
bool present(const std::function<bool()>& has) { return !has || has(); }
bool compactRowsShown(const Environment& e, qint64 threshold) {
    return compactListAppearanceShown(threshold, !e.screenCaptureGranted || e.screenCaptureGranted());
}

// The dock page has the edge zones whose separators it offers: a taskbar, or a dock of ideal size.
bool edgeZones(const Environment& e) { return !notTaskbar(e) || on(e, K::forceIdealIconSize()); }

// Each id is named by one rule only; the rules read their settings left to right and stop at
// the first that decides.
const QHash<QString, Rule>& rules() {
    static const QHash<QString, Rule> table = [] {
        QHash<QString, Rule> out;
        const auto add = [&out](std::initializer_list<const char*> ids, Rule rule) {
            for (const char* id : ids) {
                Q_ASSERT(!out.contains(QString::fromUtf8(id)));
                out.insert(QString::fromUtf8(id), rule);
            }
        };
        add({"general.autoHideMode", "general.autoHideRevealOnlyInDockArea", "general.autoHideRevealInMissionControl",
             "general.autoHideShowDelay", "general.autoHideAnimationSpeed"},
            [](const Environment& e) { return on(e, K::enableAutoHide()); });
        add({"general.nativeDockPosition", "general.restoreNativeDockOnQuit"},
            [](const Environment& e) { return on(e, K::nativeDockDisabled()); });
        add({"dock.runningAppsExcludedProfiles", "dock.showWindowlessRunningApps", "dock.showGroupedAppsWhenRunning",
             "dock.showSeparators"},
            [](const Environment& e) { return on(e, K::showRunningApps()); });
        add({"dock.appSenseReturn"},
            [](const Environment& e) { return on(e, K::enableAppSense()) && enabledProfileCount(e) >= 2; });
        add({"dock.appSenseReturnProfile", "dock.appSenseReturnWaitForLinkedApps", "dock.appSenseReturnDelay"},
            [](const Environment& e) {
                return on(e, K::enableAppSense()) && on(e, K::enableAppSenseReturn()) && enabledProfileCount(e) >= 2;
            });
        add({"dock.surfaceAllMinimizedWindows"},
            [](const Environment& e) { return on(e, K::showAppLessMinimizedWindows()); });
        add({"appearance.folderHoverPreview", "folders.clickShowsContents"},
            [](const Environment& e) { return on(e, K::enableFolderFanOut()); });
        add({"interactions.hoverDelay", "interactions.instantHoverWhenPanelOpen", "interactions.hoverActivateApps",
             "interactions.hoverActivateFolders", "interactions.hoverActivateTrash",
             "interactions.hoverActivateWidgets"},
            [](const Environment& e) { return on(e, K::hoverToActivate()); });
        add({"interactions.gesturePinchIn", "interactions.gesturePinchOut", "interactions.gestureSwipeToward"},
            [](const Environment& e) { return on(e, K::enableIconGestures()); });
        add({"interactions.previewNavigator", "interactions.windowActivation", "interactions.modifierKeySide",
             "interactions.cycleDockSet", "interactions.toggleDockHidden", "interactions.letterNavigation",
             "interactions.previewNavigatorActions", "interactions.windowCycleBackKey",
             "interactions.keyboardInitializer", "interactions.directProfileShortcuts",
             "interactions.openControlPanelDrawer", "interactions.hideActiveWindow"},
            [](const Environment& e) { return on(e, K::enableKeyboardShortcuts()); });
        add({"interactions.altTabWindowSwitcherShortcut", "interactions.currentAppAltTabWindowSwitcherShortcut"},
            [](const Environment& e) {
                return on(e, K::enableKeyboardShortcuts()) && on(e, K::enableAltTabWindowSwitcher());
            });
        add({"previews.altTabWindowSwitcher"}, [](const Environment&) { return true; });
        add({"previews.windowSwitcherTiming", "previews.advancedAltTabSettings", "previews.windowSwitcherSort",
             "previews.windowSwitcherSortReversed", "previews.windowSwitcherPinnedApps",
             "previews.windowSwitcherCurrentSpace", "previews.windowSwitcherCurrentMonitor",
             "previews.windowSwitcherHiddenWindows", "previews.windowSwitcherWindowlessApps",
             "previews.windowSwitcherIgnoreSingleWindow", "previews.windowSwitcherFrontmostOnly",
             "previews.windowSwitcherStartOnSecond", "previews.windowSwitcherMouseHoverSelection",
             "previews.windowSwitcherPlacement", "previews.windowSwitcherOffset",
             "previews.windowSwitcherKeepOpenAfterAction", "previews.windowSwitcherCenterMouseInFocusedWindow",
             "previews.windowSwitcherSearchEnabled", "previews.windowSwitcherShowAppHeader",
             "previews.windowSwitcherScrollDirection", "previews.windowSwitcherMaxGridTracks",
             "previews.windowSwitcherIgnoreScreenLimit", "previews.switcherCompactThreshold"},
            [](const Environment& e) { return on(e, K::enableAltTabWindowSwitcher()); });
        add({"previews.windowSwitcherAppIconSize", "previews.windowSwitcherShowLastFocused"},
            [](const Environment& e) {
                return on(e, K::enableAltTabWindowSwitcher()) && on(e, K::windowSwitcherShowAppHeader());
            });
        add({"previews.windowSwitcherSearchFuzziness", "previews.windowSwitcherFocusSearchOnOpen"},
            [](const Environment& e) {
                return on(e, K::enableAltTabWindowSwitcher()) && on(e, K::windowSwitcherSearchEnabled());
            });
        add({"interactions.windowSwitcherSearchTriggerKey"}, [](const Environment& e) {
            return on(e, K::enableKeyboardShortcuts()) && on(e, K::enableAltTabWindowSwitcher()) &&
                   on(e, K::windowSwitcherSearchEnabled());
        });
        add({"previews.advancedDockPreviewSettings", "previews.windowPreviewSort", "previews.windowPreviewSortReversed",
             "previews.windowPreviewKeepFocusedFirst", "previews.centerMouseInFocusedWindow",
             "previews.dockPreviewCurrentSpace", "previews.dockPreviewCurrentMonitor",
             "previews.dockPreviewHiddenWindows", "previews.dockPreviewIgnoreSingleWindow",
             "previews.dockPreviewGroupInstances", "previews.dockPreviewKeepOnTerminate", "previews.dockShowAppHeader",
             "previews.hoverAction", "previews.compactThreshold", "previews.scrollUpAction",
             "previews.scrollDownAction", "previews.dockPreviewMaxRows", "previews.dockPreviewHideOnIconClick"},
            [](const Environment& e) { return on(e, K::enableWindowPreviews()); });
        add({"previews.titleVisibility", "previews.titlePosition", "previews.titlePillStyle"},
            [](const Environment& e) { return on(e, K::previewShowTitle()); });
        add({"previews.dockPreviewMinimizedHiddenLabels"}, [](const Environment& e) {
            return on(e, K::enableWindowPreviews()) && on(e, K::dockPreviewIncludeHiddenWindows());
        });
        add({"previews.windowSwitcherMinimizedHiddenLabels"}, [](const Environment& e) {
            return on(e, K::enableAltTabWindowSwitcher()) && on(e, K::windowSwitcherIncludeHiddenWindows());
        });
        add({"glance.minimizedHiddenLabels"},
            [](const Environment& e) { return on(e, K::enableGlance()) && on(e, K::glanceIncludeHiddenWindows()); });
        add({"previews.windowSwitcherTitleVisibility", "previews.windowSwitcherTitlePosition",
             "previews.windowSwitcherTitlePillStyle"},
            [](const Environment& e) { return on(e, K::windowSwitcherPreviewShowTitle()); });
        add({"previews.enabledActions", "previews.monochromeButtons", "previews.pillStyle", "previews.buttonSize",
             "previews.buttonPosition", "previews.embedControls"},
            [](const Environment& e) { return buttonsShown(e, K::previewButtonVisibility()); });
        add({"previews.windowSwitcherEnabledActions", "previews.windowSwitcherMonochromeButtons",
             "previews.windowSwitcherPillStyle", "previews.windowSwitcherButtonSize",
             "previews.windowSwitcherButtonPosition", "previews.windowSwitcherEmbedControls"},
            [](const Environment& e) { return buttonsShown(e, K::windowSwitcherPreviewButtonVisibility()); });
        add({"previews.compactShowAppIcon", "previews.compactTitleFormat", "previews.compactItemSize",
             "previews.compactTitleTextSize", "previews.compactHideControls"},
            [](const Environment& e) {
                return on(e, K::enableWindowPreviews()) && compactRowsShown(e, e.settings.get(K::previewCompactThreshold()));
            });
        add({"previews.compactIconSize"}, [](const Environment& e) {
            return on(e, K::enableWindowPreviews()) && compactRowsShown(e, e.settings.get(K::previewCompactThreshold())) &&
                   on(e, K::previewCompactShowAppIcon());
        });
        add({"previews.windowSwitcherCompactShowAppIcon", "previews.windowSwitcherCompactTitleFormat",
             "previews.windowSwitcherCompactItemSize", "previews.windowSwitcherCompactTitleTextSize",
             "previews.windowSwitcherCompactHideControls"},
            [](const Environment& e) {
                return on(e, K::enableAltTabWindowSwitcher()) &&
                       compactRowsShown(e, e.settings.get(K::windowSwitcherPreviewCompactThreshold()));
            });
        add({"previews.windowSwitcherCompactIconSize"}, [](const Environment& e) {
            return on(e, K::enableAltTabWindowSwitcher()) &&
                   compactRowsShown(e, e.settings.get(K::windowSwitcherPreviewCompactThreshold())) &&
                   on(e, K::windowSwitcherPreviewCompactShowAppIcon());
        });
        add({"glance.ignoreSingleWindow", "glance.showAppHeader", "glance.currentSpaceOnly",
             "glance.currentMonitorOnly", "glance.includeHiddenWindows",
             "previews.windowSwitcherDynamicImageSizing.glance", "previews.switcherCompactThreshold.glance",
             "previews.windowSwitcherShowTitle.glance", "previews.windowSwitcherWindowControlsPreview.glance",
             "previews.windowSwitcherButtonVisibility.glance"},
            [](const Environment& e) { return on(e, K::enableGlance()); });
        add({"glance.appIconSize"},
            [](const Environment& e) { return on(e, K::enableGlance()) && on(e, K::glanceShowAppHeader()); });
        add({"interactions.glanceCycleKey"},
            [](const Environment& e) { return on(e, K::enableKeyboardShortcuts()) && on(e, K::enableGlance()); });
        add({"previews.windowSwitcherTitleVisibility.glance", "previews.windowSwitcherTitlePosition.glance",
             "previews.windowSwitcherTitlePillStyle.glance"},
            [](const Environment& e) { return on(e, K::enableGlance()) && on(e, K::glancePreviewShowTitle()); });
        add({"previews.windowSwitcherEnabledActions.glance", "previews.windowSwitcherMonochromeButtons.glance",
             "previews.windowSwitcherPillStyle.glance", "previews.windowSwitcherButtonSize.glance",
             "previews.windowSwitcherButtonPosition.glance", "previews.windowSwitcherEmbedControls.glance"},
            [](const Environment& e) {
                return on(e, K::enableGlance()) && buttonsShown(e, K::glancePreviewButtonVisibility());
            });
        add({"previews.windowSwitcherCompactShowAppIcon.glance", "previews.windowSwitcherCompactTitleFormat.glance",
             "previews.windowSwitcherCompactItemSize.glance", "previews.windowSwitcherCompactTitleTextSize.glance",
             "previews.windowSwitcherCompactHideControls.glance"},
            [](const Environment& e) {
                return on(e, K::enableGlance()) && compactRowsShown(e, e.settings.get(K::glancePreviewCompactThreshold()));
            });
        add({"previews.windowSwitcherCompactIconSize.glance"}, [](const Environment& e) {
            return on(e, K::enableGlance()) && compactRowsShown(e, e.settings.get(K::glancePreviewCompactThreshold())) &&
                   on(e, K::glancePreviewCompactShowAppIcon());
        });
        add({"previews.hoverActionDelay", "previews.fullSizeDimPanel"}, [](const Environment& e) {
            return on(e, K::enableWindowPreviews()) && !is(e, K::previewHoverAction(), PreviewHoverAction::none);
        });
        add({"previews.dockShowProcessStats"},
            [](const Environment& e) { return on(e, K::enableWindowPreviews()) && on(e, K::previewShowAppName()); });
        add({"appearance.magnificationRange", "appearance.magnificationScale", "appearance.dockWidgets",
             "appearance.magnifyDockControls", "appearance.keepMagnificationWithPanels"},
            [](const Environment& e) { return on(e, K::enableMagnification()); });
        add({"appearance.compactProfileButton", "appearance.profileScrollMode", "appearance.settingsIconInDock",
             "appearance.dockControlsCard", "appearance.profileIconStyling"},
            [](const Environment& e) { return on(e, K::showProfileButton()); });
        add({"appearance.profilePageDots"}, [](const Environment& e) {
            return on(e, K::showProfileButton()) && is(e, K::profileButtonMode(), ProfileButtonMode::inline_);
        });
        add({"appearance.shelfPageDots"}, [](const Environment& e) {
            return on(e, K::showProfileButton()) && is(e, K::profileButtonMode(), ProfileButtonMode::inline_) &&
                   on(e, K::enableFileTray());
        });
        add({"fileTray.shelfPages", "fileTray.scrollToOpen", "fileTray.sectionBackgrounds", "openApps.overview",
             "openApps.alignment", "openApps.hidePinnedApps", "fileTray.tapAction", "fileTray.confirmTrash",
             "fileTray.thumbnails", "fileTray.persistItems", "fileTray.pinnedFolders", "fileTray.airDropZone",
             "fileTray.shareTarget"},
            [](const Environment& e) { return on(e, K::enableFileTray()); });
        // The zone size is a row of a pinned folder's own detail: without a folder there is none.
        add({"fileTray.pinnedFolderZoneSize"}, [](const Environment& e) {
            return on(e, K::enableFileTray()) && !e.settings.get(K::fileTrayPinnedFolders()).isEmpty();
        });
        add({"fileTray.shelfSymbol"}, [](const Environment& e) { return shelfShows(e, FooterZonePageKind::fileTray); });
        add({"openApps.shelfSymbol"},
            [](const Environment& e) { return shelfShows(e, FooterZonePageKind::runningApps); });
        add({"dock.singleWindowDot"}, [](const Environment& e) { return on(e, K::enhancedRunningIndicators()); });
        add({"appearance.panelStyle"}, [](const Environment& e) { return on(e, K::dockBackgroundStyleDockOnly()); });
        add({"appearance.glassBacking"}, [](const Environment& e) {
            return systemGlass(e) &&
                   (dockGlass(e) || (on(e, K::dockBackgroundStyleDockOnly()) &&
                                     is(e, K::panelBackgroundStyle(), DockBackgroundStyle::liquidGlass)));
        });
        add({"appearance.solidBackgroundColor"}, [](const Environment& e) {
            return is(e, K::dockBackgroundStyle(), DockBackgroundStyle::solidColor) ||
                   (on(e, K::dockBackgroundStyleDockOnly()) &&
                    is(e, K::panelBackgroundStyle(), DockBackgroundStyle::solidColor));
        });
        add({"appearance.iconInset", "appearance.cardOpacity", "appearance.appColorTint", "appearance.cardGlimmer"},
            [](const Environment& e) { return is(e, K::runningAppIndicatorStyle(), RunningAppIndicatorStyle::card); });
        add({"appearance.focusedAppHandleBar"},
            [](const Environment& e) { return is(e, K::runningAppIndicatorStyle(), RunningAppIndicatorStyle::dot); });
        add({"appearance.minimizedIconDimOpacity"}, [](const Environment& e) { return on(e, K::dimMinimizedIcons()); });
        add({"appearance.glassFlavor"}, [](const Environment& e) { return systemGlass(e) && dockGlass(e); });
        add({"appearance.liquidCrest"},
            [](const Environment& e) { return systemGlass(e) && on(e, K::enableMagnification()) && dockGlass(e); });
        add({"appearance.blurStyle"},
            [](const Environment& e) { return is(e, K::dockBackgroundStyle(), DockBackgroundStyle::frostedMaterial); });
        add({"appearance.screenMargin"},
            [](const Environment& e) { return notTaskbar(e) && !on(e, K::dockPinEnabled()); });
        add({"appearance.anchorPosition"}, notTaskbar);
        add({"appearance.anchoredEnd", "appearance.anchorOffset"},
            [](const Environment& e) { return notTaskbar(e) && on(e, K::dockPinEnabled()); });
        add({"appearance.widgetCardFill", "appearance.widgetCardGlimmer"}, cardWidgets);
        add({"appearance.widgetCardOpacity"}, [](const Environment& e) {
            return cardWidgets(e) && widgetCardFill(e, WidgetCardBackgroundFill::standard);
        });
        add({"appearance.widgetCardColor"}, [](const Environment& e) {
            return cardWidgets(e) && widgetCardFill(e, WidgetCardBackgroundFill::solidColor);
        });
        add({"appearance.widgetCardImage"}, [](const Environment& e) {
            return cardWidgets(e) && widgetCardFill(e, WidgetCardBackgroundFill::image);
        });
        add({"appearance.widgetCardImageScale"}, [](const Environment& e) {
            return cardWidgets(e) && widgetCardFill(e, WidgetCardBackgroundFill::image) && widgetCardImageSet(e);
        });
        add({"appearance.widgetCardCustomOpacity"}, [](const Environment& e) {
            if (!cardWidgets(e)) return false;
            const WidgetCardBackgroundFill fill = e.settings.get(K::widgetCardBackgroundFill());
            return fill == WidgetCardBackgroundFill::solidColor ||
                   (fill == WidgetCardBackgroundFill::image && widgetCardImageSet(e));
        });
        add({"general.avoidDockOverlapFlush", "general.avoidDockOverlapExcludedApps"},
            [](const Environment& e) { return on(e, K::avoidDockOverlap()); });
        add({"general.hideInFullscreenMaximizedWindows"},
            [](const Environment& e) { return on(e, K::hideInFullscreen()); });
        add({"general.displayMode", "general.displayEnabled", "general.displayPositions"}, twoOrMoreDisplays);
        add({"general.displayProfile"},
            [](const Environment& e) { return twoOrMoreDisplays(e) && enabledProfileCount(e) >= 1; });
        add({"general.displayPinOffset"},
            [](const Environment& e) { return twoOrMoreDisplays(e) && notTaskbar(e) && on(e, K::dockPinEnabled()); });
        add({"interactions.singleWindowFallback"},
            [](const Environment& e) { return is(e, K::dockClickAction(), DockClickAction::cycleWindows); });
        add({"interactions.quitAfterLastWindowClosesScope"},
            [](const Environment& e) { return on(e, K::quitAppWhenLastWindowClosed()); });
        add({"interactions.quitAfterLastWindowClosesApps"}, [](const Environment& e) {
            return on(e, K::quitAppWhenLastWindowClosed()) &&
                   !is(e, K::quitAppWhenLastWindowClosedScope(), LastWindowQuitScope::allApps);
        });
        add({"controlCenter.quickActionsPanelVisibility"}, [](const Environment& e) {
            return anyActionButton(e, [](const ActionButtonAction& a) { return !a.is<ActionButtonAction::None>(); });
        });
        // A slot's editor holds its name: without a slot there is none.
        add({"controlCenter.quickActionsName"},
            [](const Environment& e) { return !e.settings.get(K::actionButtonConfiguration()).buttons.isEmpty(); });
        add({"controlCenter.quickActionsConfirmation"}, [](const Environment& e) {
            return anyActionButton(e, [](const ActionButtonAction& a) {
                return a.is<ActionButtonAction::QuitApp>() || a.is<ActionButtonAction::RestartApp>();
            });
        });
        add({"widgets.quickActionsCompact", "widgets.quickActionsBackgrounds", "widgets.quickActionsSpacing"},
            hasQuickActionsWidget);
        // Offered wherever the dock has edge zones, whatever the profile holds: the search leads
        // to the dock page, which shows the row beside the widgets it divides.
        add({"dock.showSeparatorAfterLeadingWidgets", "dock.showSeparatorBeforeTrailingWidgets"}, edgeZones);
        // What the desktop does not have is not offered on its page either.
        add({"general.hideNativeDock", "general.nativeDockPosition", "general.restoreNativeDockOnQuit"},
            [](const Environment& e) { return present(e.hasSystemDock); });
        add({"dock.enableHandoff"}, [](const Environment& e) { return present(e.hasHandoff); });
        add({"interactions.hapticFeedback", "interactions.hoverHaptics"},
            [](const Environment& e) { return present(e.hasHaptics); });
        add({"dock.customIconScale"},
            [](const Environment& e) { return !e.settings.get(K::customIconScales()).isEmpty(); });
        return out;
    }();
    return table;
}

QList<PreviewAction> allPreviewActions() {
    QList<PreviewAction> actions;
    for (const EnumCase<PreviewAction>& c : allCases<PreviewAction>()) actions.append(c.value);
    return actions;
}

}  // namespace

const QList<SettingsSearchItem>& SettingsSearchCatalog::allItems() {
    static const QList<SettingsSearchItem> items = [] {
        QList<SettingsSearchItem> joined;
        for (const QList<SettingsSearchItem>* list :
             {&generalItems(), &dockItems(), &widgetsItems(), &controlCenterItems(), &fileTrayItems(),
              &appearanceItems(), &interactionsItems(), &previewsItems(), &aboutItems()})
            joined += *list;
        return joined;
    }();
    return items;
}

bool SettingsSearchCatalog::isAvailable(const SettingsSearchItem& item, const quellarix::SystemPermissions& permissions,
                                        LiquidGlass& glass) {
    platform::Platform& platform = platform::Platform::current();
    return isAvailable(item, {Defaults::standard(), platform.screens(), [&glass] { return glass.isPrivateGlassUsable(); },
                              [&permissions] { return permissions.currentState().screenCaptureGranted; },
                              [&platform] { return NativeDockPreferences(platform).isAvailable(); },
                              [&platform] { return isHandoffAvailable(platform); },
                              [&platform] { return platform.haptics().isAvailable(); }});
}

bool SettingsSearchCatalog::isAvailable(const SettingsSearchItem& item, const Environment& environment) {
    if (const auto rule = rules().constFind(item.id); rule != rules().cend()) return (*rule)(environment);
    static const QList<PreviewAction> actions = allPreviewActions();
    if (isWindowControlItemID(item.id, actions))
        return buttonsShown(environment, K::previewButtonVisibility());
    return true;
}

bool SettingsSearchCatalog::isWindowControlItemID(const QString& id, const QList<PreviewAction>& actions) {
    return std::ranges::any_of(actions, [&id](PreviewAction action) { return settingsSearchID(action) == id; });
}

QList<DockProfile> SettingsSearchCatalog::enabledDockProfiles(const Defaults& settings) {
    QList<DockProfile> enabled;
    for (const DockProfile& profile : settings.get(K::dockProfiles()))
        if (profile.isEnabled) enabled.append(profile);
    return enabled;
}

}  // namespace varomint
