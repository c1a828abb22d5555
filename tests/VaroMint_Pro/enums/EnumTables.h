#pragma once

// The expected settings enumerations: cases in declaration order with their raw values and
// English titles, the titles' translator comment, the stored form, and one key that holds the
// enumeration with its default case (a probe key for those no key holds).

#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/settingsvalues/DockPinEnd.h"
#include "VaroMint_Pro/settingsvalues/DockAutoHideMode.h"
#include "VaroMint_Pro/settingsvalues/MagnificationStyle.h"
#include "VaroMint_Pro/settingsvalues/DockWidgetMagnificationScope.h"
#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundStyle.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/settingsvalues/DockLiquidGlassFlavor.h"
#include "VaroMint_Pro/settingsvalues/AppColorSchemeOverride.h"
#include "VaroMint_Pro/settingsvalues/PanelColorSchemeOverride.h"
#include "VaroMint_Pro/settingsvalues/PanelPresentationStyle.h"
#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"
#include "VaroMint_Pro/settingsvalues/DockClickAction.h"
#include "VaroMint_Pro/settingsvalues/SingleWindowFallback.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"
#include "VaroMint_Pro/settingsvalues/LastWindowQuitScope.h"
#include "VaroMint_Pro/settings/PreviewContext.h"
#include "VaroMint_Pro/settingsvalues/WindowPanelSortOrder.h"
#include "VaroMint_Pro/settingsvalues/WindowSwitcherPreviewTiming.h"
#include "VaroMint_Pro/settingsvalues/WindowCycleActivationMode.h"
#include "VaroMint_Pro/settingsvalues/PreviewPanelPlacementStrategy.h"
#include "VaroMint_Pro/settingsvalues/PreviewPanelScrollDirection.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTitleFormat.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactItemSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTextSize.h"
#include "VaroMint_Pro/settingsvalues/KeyboardInitializerModifier.h"
#include "VaroMint_Pro/settingsvalues/ModifierKeySide.h"
#include "VaroMint_Pro/settingsvalues/DirectProfileShortcutTarget.h"
#include "VaroMint_Pro/settingsvalues/WindowCaptureQuality.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackStyle.h"
#include "VaroMint_Pro/settingsvalues/WidgetCardBackgroundFill.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackPageIndicatorStyle.h"
#include "VaroMint_Pro/settings/ClockDateFormat.h"
#include "VaroMint_Pro/settings/NowPlayingPanelMode.h"
#include "VaroMint_Pro/settings/WeatherTemperatureUnit.h"
#include "VaroMint_Pro/settingsvalues/DrawerAppSortOrder.h"
#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"
#include "VaroMint_Pro/settingsvalues/FolderSortOrder.h"
#include "VaroMint_Pro/settingsvalues/FileTrayTapAction.h"
#include "VaroMint_Pro/settingsvalues/PreferredFileManager.h"
#include "VaroMint_Pro/settingsvalues/FileTrayShareTarget.h"

#include <gtest/gtest.h>

#include <vector>

namespace enums_test {

using namespace varomint;

template <typename E>
struct EnumRow {
    E value;
    const char* raw;
    const char* title;  // null when the enumeration has no titles
};

template <typename E>
struct EnumTable;

// The entry name used for enumerations that no settings key holds.
inline constexpr const char* kProbeKey = "enumerationProbe";

template <>
struct EnumTable<DockStyle> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "dockStyle";
    static constexpr DockStyle defaultCase = DockStyle::floating;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<DockStyle>> rows{
        {DockStyle::floating, "floating", nullptr},
        {DockStyle::taskbar, "taskbar", nullptr},
    };
};

template <>
struct EnumTable<DockPinEnd> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "dockPinEnd";
    static constexpr DockPinEnd defaultCase = DockPinEnd::header;
    static constexpr const char* titleComment = "Dock pin end";
    static inline const std::vector<EnumRow<DockPinEnd>> rows{
        {DockPinEnd::header, "header", "Header (Leading)"},
        {DockPinEnd::footer, "footer", "Footer (Trailing)"},
    };
};

template <>
struct EnumTable<DockAutoHideMode> {
    static constexpr EnumForm form = EnumForm::json;
    static constexpr const char* key = "dockAutoHideMode";
    static constexpr DockAutoHideMode defaultCase = DockAutoHideMode::always;
    static constexpr const char* titleComment = "Auto-hide mode";
    static inline const std::vector<EnumRow<DockAutoHideMode>> rows{
        {DockAutoHideMode::always, "always", "Always"},
        {DockAutoHideMode::windowOverlap, "windowOverlap", "When Windows Overlap"},
    };
};

template <>
struct EnumTable<MagnificationStyle> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "magnificationStyle";
    static constexpr MagnificationStyle defaultCase = MagnificationStyle::scale;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<MagnificationStyle>> rows{
        {MagnificationStyle::scale, "scale", nullptr},
        {MagnificationStyle::wave, "wave", nullptr},
        {MagnificationStyle::bounce, "bounce", nullptr},
    };
};

template <>
struct EnumTable<DockWidgetMagnificationScope> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "widgetMagnificationScope";
    static constexpr DockWidgetMagnificationScope defaultCase = DockWidgetMagnificationScope::floatingOnly;
    static constexpr const char* titleComment = "Widget magnification scope";
    static inline const std::vector<EnumRow<DockWidgetMagnificationScope>> rows{
        {DockWidgetMagnificationScope::allStyles, "allStyles", "All Styles"},
        {DockWidgetMagnificationScope::floatingOnly, "floatingOnly", "Floating Only"},
        {DockWidgetMagnificationScope::taskbarOnly, "taskbarOnly", "Taskbar Only"},
    };
};

template <>
struct EnumTable<RunningAppIndicatorStyle> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "runningAppIndicatorStyle";
    static constexpr RunningAppIndicatorStyle defaultCase = RunningAppIndicatorStyle::card;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<RunningAppIndicatorStyle>> rows{
        {RunningAppIndicatorStyle::none, "none", nullptr},
        {RunningAppIndicatorStyle::dot, "dot", nullptr},
        {RunningAppIndicatorStyle::card, "card", nullptr},
    };
};

template <>
struct EnumTable<DockBackgroundStyle> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "dockBackgroundStyle";
    static constexpr DockBackgroundStyle defaultCase = DockBackgroundStyle::liquidGlass;
    static constexpr const char* titleComment = "Dock background style";
    static inline const std::vector<EnumRow<DockBackgroundStyle>> rows{
        {DockBackgroundStyle::liquidGlass, "liquidGlass", "Liquid Glass"},
        {DockBackgroundStyle::frostedMaterial, "frostedMaterial", "Frosted"},
        {DockBackgroundStyle::solidColor, "solidColor", "Solid"},
        {DockBackgroundStyle::clear, "clear", "Clear"},
    };
};

template <>
struct EnumTable<DockBackgroundMaterial> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "dockBackgroundMaterial";
    static constexpr DockBackgroundMaterial defaultCase = DockBackgroundMaterial::ultraThin;
    static constexpr const char* titleComment = "Dock background material";
    static inline const std::vector<EnumRow<DockBackgroundMaterial>> rows{
        {DockBackgroundMaterial::ultraThin, "ultraThin", "Ultra Thin"},
        {DockBackgroundMaterial::thin, "thin", "Thin"},
        {DockBackgroundMaterial::regular, "regular", "Regular"},
        {DockBackgroundMaterial::thick, "thick", "Thick"},
        {DockBackgroundMaterial::ultraThick, "ultraThick", "Ultra Thick"},
    };
};

template <>
struct EnumTable<DockLiquidGlassFlavor> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "dockLiquidGlassFlavor";
    static constexpr DockLiquidGlassFlavor defaultCase = DockLiquidGlassFlavor::controlCenter;
    static constexpr const char* titleComment = "Liquid Glass flavor name";
    static inline const std::vector<EnumRow<DockLiquidGlassFlavor>> rows{
        {DockLiquidGlassFlavor::dock, "dock", "Dock"},
        {DockLiquidGlassFlavor::controlCenter, "controlCenter", "Control Center"},
        {DockLiquidGlassFlavor::notificationCenter, "notificationCenter", "Notification Center"},
        {DockLiquidGlassFlavor::regular, "regular", "Regular"},
        {DockLiquidGlassFlavor::sidebar, "sidebar", "Sidebar"},
        {DockLiquidGlassFlavor::widgets, "widgets", "Widgets"},
        {DockLiquidGlassFlavor::appIcons, "appIcons", "App Icons"},
        {DockLiquidGlassFlavor::avPlayer, "avPlayer", "AV Player"},
        {DockLiquidGlassFlavor::monogram, "monogram", "Monogram"},
        {DockLiquidGlassFlavor::loupe, "loupe", "Loupe"},
        {DockLiquidGlassFlavor::keyboard, "keyboard", "Keyboard"},
        {DockLiquidGlassFlavor::clearGlass, "clearGlass", "Clear"},
        {DockLiquidGlassFlavor::siriSnippet, "siriSnippet", "Siri Snippet"},
        {DockLiquidGlassFlavor::camera, "camera", "Camera"},
        {DockLiquidGlassFlavor::cartouchePopover, "cartouchePopover", "Popover"},
        {DockLiquidGlassFlavor::siri, "siri", "Siri"},
        {DockLiquidGlassFlavor::menu, "menu", "Menu"},
        {DockLiquidGlassFlavor::inspector, "inspector", "Inspector"},
        {DockLiquidGlassFlavor::experimental, "experimental", "Experimental"},
    };
};

template <>
struct EnumTable<AppColorSchemeOverride> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "appColorScheme";
    static constexpr AppColorSchemeOverride defaultCase = AppColorSchemeOverride::system;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<AppColorSchemeOverride>> rows{
        {AppColorSchemeOverride::system, "system", nullptr},
        {AppColorSchemeOverride::light, "light", nullptr},
        {AppColorSchemeOverride::dark, "dark", nullptr},
    };
};

template <>
struct EnumTable<PanelColorSchemeOverride> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "panelColorScheme";
    static constexpr PanelColorSchemeOverride defaultCase = PanelColorSchemeOverride::automatic;
    static constexpr const char* titleComment = "Panel color scheme option";
    static inline const std::vector<EnumRow<PanelColorSchemeOverride>> rows{
        {PanelColorSchemeOverride::automatic, "app", "Auto"},
        {PanelColorSchemeOverride::light, "light", "Light"},
        {PanelColorSchemeOverride::dark, "dark", "Dark"},
    };
};

template <>
struct EnumTable<PanelPresentationStyle> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "panelPresentationStyle";
    static constexpr PanelPresentationStyle defaultCase = PanelPresentationStyle::scale;
    static constexpr const char* titleComment = "Panel animation style option";
    static inline const std::vector<EnumRow<PanelPresentationStyle>> rows{
        {PanelPresentationStyle::scale, "scale", "Scale"},
        {PanelPresentationStyle::fade, "fade", "Fade"},
        {PanelPresentationStyle::slide, "slide", "Slide"},
        {PanelPresentationStyle::instant, "instant", "Instant"},
    };
};

template <>
struct EnumTable<HapticIntensity> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "hapticIntensity";
    static constexpr HapticIntensity defaultCase = HapticIntensity::full;
    static constexpr const char* titleComment = "Haptic intensity option";
    static inline const std::vector<EnumRow<HapticIntensity>> rows{
        {HapticIntensity::off, "off", "Off"},
        {HapticIntensity::light, "light", "Light"},
        {HapticIntensity::moderate, "moderate", "Moderate"},
        {HapticIntensity::medium, "medium", "Medium"},
        {HapticIntensity::full, "full", "Full"},
    };
};

template <>
struct EnumTable<DockClickAction> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "dockClickAction";
    static constexpr DockClickAction defaultCase = DockClickAction::cycleWindows;
    static constexpr const char* titleComment = "Dock click action option";
    static inline const std::vector<EnumRow<DockClickAction>> rows{
        {DockClickAction::minimize, "minimize", "Minimize Windows"},
        {DockClickAction::hide, "hide", "Hide Application"},
        {DockClickAction::cycleWindows, "cycleWindows", "Cycle Windows"},
        {DockClickAction::doNothing, "doNothing", "Do Nothing"},
    };
};

template <>
struct EnumTable<SingleWindowFallback> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "singleWindowFallback";
    static constexpr SingleWindowFallback defaultCase = SingleWindowFallback::doNothing;
    static constexpr const char* titleComment = "Single window fallback option";
    static inline const std::vector<EnumRow<SingleWindowFallback>> rows{
        {SingleWindowFallback::doNothing, "doNothing", "Do Nothing"},
        {SingleWindowFallback::minimize, "minimize", "Minimize Window"},
        {SingleWindowFallback::hide, "hide", "Hide Application"},
    };
};

template <>
struct EnumTable<DockExternalDropBehavior> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "dockExternalDropBehavior";
    static constexpr DockExternalDropBehavior defaultCase = DockExternalDropBehavior::injectIntoDock;
    static constexpr const char* titleComment = "External drop behavior";
    static inline const std::vector<EnumRow<DockExternalDropBehavior>> rows{
        {DockExternalDropBehavior::fileTray, "fileTray", "Open File Tray"},
        {DockExternalDropBehavior::dragToApp, "dragToApp", "Open With App"},
        {DockExternalDropBehavior::dragToAppExpose, "dragToAppExpose", "Show App Exposé"},
        {DockExternalDropBehavior::injectIntoDock, "injectIntoDock", "Add to Dock"},
    };
};

template <>
struct EnumTable<LastWindowQuitScope> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "quitAppWhenLastWindowClosedScope";
    static constexpr LastWindowQuitScope defaultCase = LastWindowQuitScope::allApps;
    static constexpr const char* titleComment = "Last window quit scope option";
    static inline const std::vector<EnumRow<LastWindowQuitScope>> rows{
        {LastWindowQuitScope::allApps, "allApps", "All Apps"},
        {LastWindowQuitScope::selectedApps, "selectedApps", "Selected Apps"},
        {LastWindowQuitScope::allAppsExcept, "allAppsExcept", "All Apps Except Selected"},
    };
};

template <>
struct EnumTable<PreviewContext> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = kProbeKey;
    static constexpr PreviewContext defaultCase = PreviewContext::dockPreview;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<PreviewContext>> rows{
        {PreviewContext::dockPreview, "dockPreview", nullptr},
        {PreviewContext::altTabWindowSwitcher, "altTabWindowSwitcher", nullptr},
        {PreviewContext::glance, "glance", nullptr},
    };
};

template <>
struct EnumTable<WindowPanelSortOrder> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "windowPreviewSortOrder";
    static constexpr WindowPanelSortOrder defaultCase = WindowPanelSortOrder::recentlyUsed;
    static constexpr const char* titleComment = "Window preview sort order";
    static inline const std::vector<EnumRow<WindowPanelSortOrder>> rows{
        {WindowPanelSortOrder::recentlyUsed, "recentlyUsed", "Recently Used"},
        {WindowPanelSortOrder::creationTime, "creationTime", "Creation Time"},
        {WindowPanelSortOrder::appName, "appName", "App Name"},
        {WindowPanelSortOrder::windowTitle, "windowTitle", "Window Title"},
    };
};

template <>
struct EnumTable<WindowSwitcherPreviewTiming> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "windowSwitcherPreviewTiming";
    static constexpr WindowSwitcherPreviewTiming defaultCase = WindowSwitcherPreviewTiming::fastTap;
    static constexpr const char* titleComment = "Window switcher preview timing";
    static inline const std::vector<EnumRow<WindowSwitcherPreviewTiming>> rows{
        {WindowSwitcherPreviewTiming::fastTap, "fastTap", "Fast Tap"},
        {WindowSwitcherPreviewTiming::immediate, "immediate", "Immediate"},
    };
};

template <>
struct EnumTable<WindowCycleActivationMode> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "windowCycleActivationMode";
    static constexpr WindowCycleActivationMode defaultCase = WindowCycleActivationMode::onKeyRelease;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<WindowCycleActivationMode>> rows{
        {WindowCycleActivationMode::onKeyRelease, "onKeyRelease", nullptr},
        {WindowCycleActivationMode::onConfirmation, "onConfirmation", nullptr},
    };
};

template <>
struct EnumTable<PreviewPanelPlacementStrategy> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "windowSwitcherPlacementStrategy";
    static constexpr PreviewPanelPlacementStrategy defaultCase = PreviewPanelPlacementStrategy::screenWithMouse;
    static constexpr const char* titleComment = "Preview panel placement";
    static inline const std::vector<EnumRow<PreviewPanelPlacementStrategy>> rows{
        {PreviewPanelPlacementStrategy::screenWithMouse, "screenWithMouse", "Screen With Mouse"},
        {PreviewPanelPlacementStrategy::screenWithLastActiveWindow, "screenWithLastActiveWindow", "Screen With Last Active Window"},
        {PreviewPanelPlacementStrategy::pinnedToScreen, "pinnedToScreen", "Pinned Screen"},
    };
};

template <>
struct EnumTable<PreviewPanelScrollDirection> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "windowSwitcherScrollDirection";
    static constexpr PreviewPanelScrollDirection defaultCase = PreviewPanelScrollDirection::vertical;
    static constexpr const char* titleComment = "Preview panel scroll direction";
    static inline const std::vector<EnumRow<PreviewPanelScrollDirection>> rows{
        {PreviewPanelScrollDirection::vertical, "vertical", "Vertical"},
        {PreviewPanelScrollDirection::horizontal, "horizontal", "Horizontal"},
    };
};

template <>
struct EnumTable<PreviewCompactTitleFormat> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "previewCompactTitleFormat";
    static constexpr PreviewCompactTitleFormat defaultCase = PreviewCompactTitleFormat::appNameAndTitle;
    static constexpr const char* titleComment = "Compact preview title format";
    static inline const std::vector<EnumRow<PreviewCompactTitleFormat>> rows{
        {PreviewCompactTitleFormat::titleOnly, "titleOnly", "Window Title Only"},
        {PreviewCompactTitleFormat::appNameAndTitle, "appNameAndTitle", "App Name + Window Title"},
        {PreviewCompactTitleFormat::appNameOnly, "appNameOnly", "App Name Only"},
    };
};

template <>
struct EnumTable<PreviewCompactItemSize> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "previewCompactItemSize";
    static constexpr PreviewCompactItemSize defaultCase = PreviewCompactItemSize::medium;
    static constexpr const char* titleComment = "Compact preview item size";
    static inline const std::vector<EnumRow<PreviewCompactItemSize>> rows{
        {PreviewCompactItemSize::xSmall, "xSmall", "X-Small"},
        {PreviewCompactItemSize::small, "small", "Small"},
        {PreviewCompactItemSize::medium, "medium", "Medium"},
        {PreviewCompactItemSize::large, "large", "Large"},
        {PreviewCompactItemSize::xLarge, "xLarge", "X-Large"},
    };
};

template <>
struct EnumTable<PreviewCompactTextSize> {
    static constexpr EnumForm form = EnumForm::json;
    static constexpr const char* key = "previewCompactTitleTextSize";
    static constexpr PreviewCompactTextSize defaultCase = PreviewCompactTextSize::automatic;
    static constexpr const char* titleComment = "Compact preview title text size";
    static inline const std::vector<EnumRow<PreviewCompactTextSize>> rows{
        {PreviewCompactTextSize::automatic, "automatic", "Automatic"},
        {PreviewCompactTextSize::extraSmall, "extraSmall", "Extra Small"},
        {PreviewCompactTextSize::small, "small", "Small"},
        {PreviewCompactTextSize::medium, "medium", "Medium"},
        {PreviewCompactTextSize::large, "large", "Large"},
        {PreviewCompactTextSize::extraLarge, "extraLarge", "Extra Large"},
    };
};

template <>
struct EnumTable<KeyboardInitializerModifier> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "keyboardInitializerModifier";
    static constexpr KeyboardInitializerModifier defaultCase = KeyboardInitializerModifier::option;
    static constexpr const char* titleComment = "Keyboard initializer modifier key";
    static inline const std::vector<EnumRow<KeyboardInitializerModifier>> rows{
        {KeyboardInitializerModifier::option, "option", "Alt"},
        {KeyboardInitializerModifier::control, "control", "Ctrl"},
        {KeyboardInitializerModifier::command, "command", "Super"},
        {KeyboardInitializerModifier::shift, "shift", "Shift"},
    };
};

template <>
struct EnumTable<ModifierKeySide> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "modifierKeySide";
    static constexpr ModifierKeySide defaultCase = ModifierKeySide::both;
    static constexpr const char* titleComment = "Modifier key side";
    static inline const std::vector<EnumRow<ModifierKeySide>> rows{
        {ModifierKeySide::both, "both", "Both Sides"},
        {ModifierKeySide::leftOnly, "leftOnly", "Left Only"},
        {ModifierKeySide::rightOnly, "rightOnly", "Right Only"},
    };
};

template <>
struct EnumTable<DirectProfileShortcutTarget> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "directProfileShortcutTarget";
    static constexpr DirectProfileShortcutTarget defaultCase = DirectProfileShortcutTarget::screenUnderMouse;
    static constexpr const char* titleComment = "Direct profile shortcut target";
    static inline const std::vector<EnumRow<DirectProfileShortcutTarget>> rows{
        {DirectProfileShortcutTarget::screenUnderMouse, "screenUnderMouse", "Screen Under Mouse"},
        {DirectProfileShortcutTarget::allDisplays, "allDisplays", "All Displays"},
    };
};

template <>
struct EnumTable<WindowCaptureQuality> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "windowImageCaptureQuality";
    static constexpr WindowCaptureQuality defaultCase = WindowCaptureQuality::nominal;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<WindowCaptureQuality>> rows{
        {WindowCaptureQuality::nominal, "nominal", nullptr},
        {WindowCaptureQuality::best, "best", nullptr},
    };
};

template <>
struct EnumTable<WidgetStackStyle> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "widgetStackStyle";
    static constexpr WidgetStackStyle defaultCase = WidgetStackStyle::card;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<WidgetStackStyle>> rows{
        {WidgetStackStyle::card, "card", nullptr},
        {WidgetStackStyle::dot, "dot", nullptr},
    };
};

template <>
struct EnumTable<WidgetCardBackgroundFill> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "widgetCardBackgroundFill";
    static constexpr WidgetCardBackgroundFill defaultCase = WidgetCardBackgroundFill::standard;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<WidgetCardBackgroundFill>> rows{
        {WidgetCardBackgroundFill::standard, "standard", nullptr},
        {WidgetCardBackgroundFill::solidColor, "solidColor", nullptr},
        {WidgetCardBackgroundFill::image, "image", nullptr},
    };
};

template <>
struct EnumTable<WidgetStackPageIndicatorStyle> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "widgetStackPageIndicatorStyle";
    static constexpr WidgetStackPageIndicatorStyle defaultCase = WidgetStackPageIndicatorStyle::bar;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<WidgetStackPageIndicatorStyle>> rows{
        {WidgetStackPageIndicatorStyle::bar, "bar", nullptr},
        {WidgetStackPageIndicatorStyle::dots, "dots", nullptr},
        {WidgetStackPageIndicatorStyle::none, "none", nullptr},
    };
};

template <>
struct EnumTable<ClockDateFormat> {
    static constexpr EnumForm form = EnumForm::json;
    static constexpr const char* key = kProbeKey;
    static constexpr ClockDateFormat defaultCase = ClockDateFormat::system;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<ClockDateFormat>> rows{
        {ClockDateFormat::system, "system", nullptr},
        {ClockDateFormat::monthDay, "monthDay", nullptr},
        {ClockDateFormat::dayMonth, "dayMonth", nullptr},
    };
};

template <>
struct EnumTable<NowPlayingPanelMode> {
    static constexpr EnumForm form = EnumForm::json;
    static constexpr const char* key = kProbeKey;
    static constexpr NowPlayingPanelMode defaultCase = NowPlayingPanelMode::compact;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<NowPlayingPanelMode>> rows{
        {NowPlayingPanelMode::compact, "compact", nullptr},
        {NowPlayingPanelMode::full, "full", nullptr},
    };
};

template <>
struct EnumTable<WeatherTemperatureUnit> {
    static constexpr EnumForm form = EnumForm::json;
    static constexpr const char* key = kProbeKey;
    static constexpr WeatherTemperatureUnit defaultCase = WeatherTemperatureUnit::system;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<WeatherTemperatureUnit>> rows{
        {WeatherTemperatureUnit::system, "system", nullptr},
        {WeatherTemperatureUnit::celsius, "celsius", nullptr},
        {WeatherTemperatureUnit::fahrenheit, "fahrenheit", nullptr},
    };
};

template <>
struct EnumTable<DrawerAppSortOrder> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "drawerAppSortOrder";
    static constexpr DrawerAppSortOrder defaultCase = DrawerAppSortOrder::alphabetical;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<DrawerAppSortOrder>> rows{
        {DrawerAppSortOrder::manual, "manual", nullptr},
        {DrawerAppSortOrder::alphabetical, "alphabetical", nullptr},
    };
};

template <>
struct EnumTable<FolderViewStyle> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "folderViewStyle";
    static constexpr FolderViewStyle defaultCase = FolderViewStyle::list;
    static constexpr const char* titleComment = "Folder view style";
    static inline const std::vector<EnumRow<FolderViewStyle>> rows{
        {FolderViewStyle::list, "list", "List"},
        {FolderViewStyle::grid, "grid", "Grid"},
        {FolderViewStyle::accordion, "accordion", "Accordion"},
    };
};

template <>
struct EnumTable<FolderSortOrder> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = kProbeKey;
    static constexpr FolderSortOrder defaultCase = FolderSortOrder::dateModified;
    static constexpr const char* titleComment = "Folder sort option";
    static inline const std::vector<EnumRow<FolderSortOrder>> rows{
        {FolderSortOrder::dateModified, "dateModified", "Date Modified"},
        {FolderSortOrder::name, "name", "Name"},
        {FolderSortOrder::size, "size", "Size"},
        {FolderSortOrder::kind, "kind", "Kind"},
    };
};

template <>
struct EnumTable<FileTrayTapAction> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "fileTrayTapAction";
    static constexpr FileTrayTapAction defaultCase = FileTrayTapAction::open;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<FileTrayTapAction>> rows{
        {FileTrayTapAction::open, "open", nullptr},
        {FileTrayTapAction::showInFinder, "showInFinder", nullptr},
    };
};

template <>
struct EnumTable<PreferredFileManager> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "preferredFileManager";
    static constexpr PreferredFileManager defaultCase = PreferredFileManager::systemDefault;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<PreferredFileManager>> rows{
        {PreferredFileManager::systemDefault, "systemDefault", nullptr},
        {PreferredFileManager::finder, "finder", nullptr},
        {PreferredFileManager::custom, "custom", nullptr},
    };
};

template <>
struct EnumTable<FileTrayShareTarget> {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr const char* key = "fileTrayShareTarget";
    static constexpr FileTrayShareTarget defaultCase = FileTrayShareTarget::airDrop;
    static constexpr const char* titleComment = nullptr;
    static inline const std::vector<EnumRow<FileTrayShareTarget>> rows{
        {FileTrayShareTarget::airDrop, "airDrop", nullptr},
        {FileTrayShareTarget::customApp, "customApp", nullptr},
    };
};

// The enumerations by group; each group is instantiated in its own test file.
using DockSettingsEnums = ::testing::Types<
    DockStyle, DockPinEnd, DockAutoHideMode, MagnificationStyle, DockWidgetMagnificationScope,
    RunningAppIndicatorStyle, DockBackgroundStyle, DockBackgroundMaterial, DockLiquidGlassFlavor,
    AppColorSchemeOverride, PanelColorSchemeOverride, PanelPresentationStyle, HapticIntensity,
    DockClickAction, SingleWindowFallback, DockExternalDropBehavior, LastWindowQuitScope>;
using PreviewSettingsEnums = ::testing::Types<
    PreviewContext, WindowPanelSortOrder, WindowSwitcherPreviewTiming, WindowCycleActivationMode,
    PreviewPanelPlacementStrategy, PreviewPanelScrollDirection, PreviewCompactTitleFormat,
    PreviewCompactItemSize, PreviewCompactTextSize, KeyboardInitializerModifier, ModifierKeySide,
    DirectProfileShortcutTarget, WindowCaptureQuality>;
using WidgetSettingsEnums = ::testing::Types<
    WidgetStackStyle, WidgetCardBackgroundFill, WidgetStackPageIndicatorStyle, ClockDateFormat,
    NowPlayingPanelMode, WeatherTemperatureUnit, DrawerAppSortOrder, FolderViewStyle, FolderSortOrder,
    FileTrayTapAction, PreferredFileManager, FileTrayShareTarget>;

using TitledDockSettingsEnums = ::testing::Types<
    DockPinEnd, DockAutoHideMode, DockWidgetMagnificationScope, DockBackgroundStyle,
    DockBackgroundMaterial, DockLiquidGlassFlavor, PanelColorSchemeOverride, PanelPresentationStyle,
    HapticIntensity, DockClickAction, SingleWindowFallback, DockExternalDropBehavior,
    LastWindowQuitScope>;
using TitledPreviewSettingsEnums = ::testing::Types<
    WindowPanelSortOrder, WindowSwitcherPreviewTiming, PreviewPanelPlacementStrategy,
    PreviewPanelScrollDirection, PreviewCompactTitleFormat, PreviewCompactItemSize,
    PreviewCompactTextSize, KeyboardInitializerModifier, ModifierKeySide, DirectProfileShortcutTarget>;
using TitledWidgetSettingsEnums = ::testing::Types<FolderViewStyle, FolderSortOrder>;

using SelfCodingSettingsEnums = ::testing::Types<
    DockAutoHideMode, PreviewCompactTextSize, ClockDateFormat, NowPlayingPanelMode,
    WeatherTemperatureUnit>;

}  // namespace enums_test
