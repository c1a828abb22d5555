#include "VaroMint_Pro/settingspages/dock/DockContentOptions.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/appsense/AppSenseSettingsControls.h"
#include "VaroMint_Pro/dock/window/HandoffAvailability.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingsvalues/RunningAppSortOrder.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/dock/RunningAppsProfileExclusionMenu.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QVBoxLayout>

namespace varomint {

namespace keys = SettingsKeys;

namespace {

using settingsrows::description;
using settingsrows::indented;
using settingsrows::localized;
using settingsrows::marked;
using settingsrows::named;

}  // namespace

DockContentOptions::DockContentOptions(DockProfileManager& profiles, Fields fields, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const auto toggle = [this](const char* title, const char* text, const SettingsKey<bool>& key, const char* id) {
        return settingsrows::toggle(this, named(title), description(text), key, QString::fromLatin1(id));
    };
    const auto add = [layout](QWidget* row) {
        layout->addWidget(row);
        return row;
    };

    add(toggle("Show Running Apps", "Display running apps that aren't pinned", keys::showRunningApps(),
               "dock.showRunningApps"));
    note_ = add(indented(new corvalle::SettingsNote(
        localized("Unpinned running apps appear right after your pinned items. After-apps widgets such as Trash stay "
                  "at the end of the dock.",
                  "Settings note explaining dock item order"),
        QStringLiteral("arrow.left.and.right"), corvalle::SettingsNote::NoteStyle::info)));
    exclusion_ = new RunningAppsProfileExclusionMenu(profiles.profiles(),
                                                     settingValue(this, keys::runningAppsExcludedProfileIds()));
    connect(&profiles, &DockProfileManager::profilesChanged, exclusion_,
            [this, &profiles] { exclusion_->setProfiles(profiles.profiles()); });
    runningOptions_ = add(indented(settingsrows::adjustBlock(
        named("Running App Options"),
        description("Include window-less apps, keep grouped apps visible while running, add a separator, and select "
                    "profiles where running apps are hidden."),
        {toggle("Show Apps With No Open Windows",
                "Includes background, tray, and helper apps that are running but do not currently have a window.",
                keys::showWindowlessRunningApps(), "dock.showWindowlessRunningApps"),
         toggle("Show Grouped Apps When Running",
                "Apps inside an app group still appear in the running-apps section while they have open windows, so "
                "you can reach them in one click instead of opening the group first.",
                keys::showGroupedAppsWhenRunning(), "dock.showGroupedAppsWhenRunning"),
         toggle("Show Separator Before Running Apps", "Draw a divider between your pinned items and the running apps.",
                keys::showDockSeparators(), "dock.showSeparators"),
         exclusion_})));
    for (QWidget* row : {note_, runningOptions_})
        settingsrows::showWhile(row, [] { return settingsrows::stored(keys::showRunningApps()); },
                                keys::showRunningApps());

    const std::vector<RunningAppSortOrder> orders{RunningAppSortOrder::processStartTime,
                                                  RunningAppSortOrder::alphabetical};
    QStringList orderTitles;
    for (RunningAppSortOrder order : orders) orderTitles.append(displayName(order));
    add(marked(new corvalle::SettingsPicker(
                   named("Running App Order"),
                   description("Choose how open apps are sorted in the dock, Open Apps shelf, and app groups when open "
                               "apps are shown first."),
                   std::nullopt, orderTitles,
                   corvalle::choiceBinding(settingValue(this, keys::runningAppSortOrder()), orders)),
               QStringLiteral("dock.runningAppSortOrder")));
    add(toggle("Show Open Group Apps First",
               "Move open members to the front using Running App Order, while closed members keep their configured "
               "order.",
               keys::sortOpenAppGroupMembersFirst(), "dock.sortOpenAppGroupMembersFirst"));
    // Where there is no Handoff the switch is not offered; its stored value stays.
    if (isHandoffAvailable(platform::Platform::current()))
        add(toggle("Show Handoff", "Surface a tile for the Handoff activity from a nearby device, like the native dock.",
                   keys::enableHandoff(), "dock.enableHandoff"));
    add(toggle("Show Minimized Windows From Tray Apps",
               "Surface minimized windows from tray and background apps, which have no tile of their own, as tiles "
               "at the end of the dock, near the Trash. Click a tile to restore that window.",
               keys::showAppLessMinimizedWindows(), "dock.appLessMinimizedWindows"));
    QWidget* includeAll = add(indented(toggle(
        "Include Apps Already in the Dock",
        "Also surface minimized windows from apps that already have a dock icon, not just tray and background "
        "apps. These tiles can duplicate an app's own icon.",
        keys::surfaceAllMinimizedWindows(), "dock.surfaceAllMinimizedWindows")));
    settingsrows::showWhile(includeAll, [] { return settingsrows::stored(keys::showAppLessMinimizedWindows()); },
                            keys::showAppLessMinimizedWindows());
    add(toggle("Show Trash",
               "Keep Trash at the very end of the dock, after the running apps. Set a custom Trash icon under Widgets "
               "> Widget Stacks > Trash.",
               keys::showDockEndTrash(), "dock.showDockEndTrash"));
    leadingSeparator_ = add(toggle("Separator After Leading Widgets",
                                   "Divide the leading-edge widgets from the centered items.",
                                   keys::showSeparatorAfterLeadingWidgets(), "dock.showSeparatorAfterLeadingWidgets"));
    trailingSeparator_ = add(toggle("Separator Before Trailing Widgets",
                                    "Divide the trailing-edge widgets from the centered items.",
                                    keys::showSeparatorBeforeTrailingWidgets(),
                                    "dock.showSeparatorBeforeTrailingWidgets"));
    // Dock style, the forced icon size and Trash decide too, besides the selected profile.
    settingsrows::showWhile(leadingSeparator_, [this] { return fields_.offersLeadingSeparator(); }, keys::dockStyle(),
                            keys::forceIdealIconSize());
    settingsrows::showWhile(trailingSeparator_, [this] { return fields_.offersTrailingSeparator(); },
                            keys::dockStyle(), keys::forceIdealIconSize(), keys::showDockEndTrash());
    add(toggle("Expand Folders", "Show recent folder contents inline in the dock", keys::expandFolderContents(),
               "dock.expandFolders"));
    appSense_ = new AppSenseSettingsControls(profiles, Defaults::standard());
    add(appSense_);
    add(toggle("Enhanced Running Indicators", "Show per-app window counts and detailed indicator states",
               keys::enhancedRunningIndicators(), "dock.enhancedRunningIndicators"));
    QWidget* singleDot = add(indented(toggle(
        "Single Window Dot",
        "Mark apps with exactly one open window. Card indicators normally start counting at two windows.",
        keys::showSingleWindowDot(), "dock.singleWindowDot")));
    settingsrows::showWhile(singleDot, [] { return settingsrows::stored(keys::enhancedRunningIndicators()); },
                            keys::enhancedRunningIndicators());
    add(toggle("Notification Badges", "Show a dot on app icons with unread notifications",
               keys::enableNotificationBadges(), "dock.notificationBadges"));
    add(marked(settingsrows::slider(this, named("Badge Refresh Interval"),
                                    description("How often notification badges are checked for changes. Shorter keeps "
                                                "badges more current; longer keeps CPU lower."),
                                    keys::notificationBadgeRefreshInterval(),
                                    {.range = {1, 30}, .step = 1, .format = QStringLiteral("%.0fs")}),
               QStringLiteral("dock.badgeRefreshInterval")));
}

void DockContentOptions::refreshProfileRows() {
    settingsrows::showWhile(*leadingSeparator_, fields_.offersLeadingSeparator());
    settingsrows::showWhile(*trailingSeparator_, fields_.offersTrailingSeparator());
}

}  // namespace varomint
