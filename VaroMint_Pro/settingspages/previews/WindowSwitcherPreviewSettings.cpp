#include "VaroMint_Pro/settingspages/previews/WindowSwitcherPreviewSettings.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPermissionNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSubsetting.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingsvalues/PreviewPanelPlacementStrategy.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/SwitcherFeatureNames.h"
#include "VaroMint_Pro/settingsvalues/WindowPanelSortOrder.h"
#include "VaroMint_Pro/settingsvalues/WindowSwitcherPreviewTiming.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/general/AccessibilityPermission.h"
#include "VaroMint_Pro/settingspages/general/ScreenRecordingPermission.h"
#include "VaroMint_Pro/settingspages/previews/AppIconSizeRows.h"
#include "VaroMint_Pro/settingspages/previews/CenterMouseInFocusedWindowSettingsRow.h"
#include "VaroMint_Pro/settingspages/previews/OffsetPercentRow.h"
#include "VaroMint_Pro/settingspages/previews/WholeNumberSliderRow.h"
#include "VaroMint_Pro/settingspages/SettingsAppPickerSheet.h"
#include "VaroMint_Pro/switcher/WindowSwitcherPinnedAppsSection.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace K = SettingsKeys;
using namespace settingsrows;

namespace {

constexpr int kShortcutsTab = 8;
constexpr double kManualAppIconSize = 34;

QList<corvalle::SettingsPermissionState> switcherPermissions(quellarix::PermissionState state) {
    return {accessibilityPermission(state.accessibilityGranted), screenRecordingPermission(state.screenCaptureGranted)};
}

// Adds `row` to `section` and shows it only while `holds`.
template <StoredValue... T>
void addShownWhile(corvalle::SettingsSection* section, QWidget* row, std::function<bool()> holds,
                   const SettingsKey<T>&... keys) {
    section->addRow(row);
    showWhile(row, std::move(holds), keys...);
}

std::function<bool()> isOn(const SettingsKey<bool>& key) {
    return [&key] { return stored(key); };
}

SettingsRelatedLink* shortcutsLink(const QString& title, const QString& target) {
    return new SettingsRelatedLink(title, QStringLiteral("keyboard"), kShortcutsTab, target);
}

}  // namespace

QString switcherKeybindLinkTitle(KeyboardInitializerModifier modifier) {
    if (modifier == KeyboardInitializerModifier::command)
        return localizedText(u"Using Super-Tab. Customize the switcher keybind", u"Settings related link title");
    return safeLocalizedFormat(QStringLiteral("Want Super-Tab instead of %@-Tab? Customize the switcher keybind"),
                               {modifierSymbol(modifier)});
}

QString maxGridTracksTitle(PreviewPanelScrollDirection direction) {
    return direction == PreviewPanelScrollDirection::horizontal ? named("Max Rows") : named("Max Columns");
}

QString maxGridTracksDescription(qint64 tracks) {
    if (tracks == 0) return localizedText(u"Automatic", u"Automatic layout description");
    return QString::number(tracks);
}

QList<PinnedScreenOption> pinnedScreenOptions(ScreenFunctionsState& screenMemory) {
    const ScreenFunctions screens(platform::Platform::current().screens(), screenMemory);
    QList<PinnedScreenOption> options;
    for (const platform::Screen& screen : screens.screens())
        options.append({screen.localizedName, screens.stableIdentifier(screen)});
    return options;
}

AltTabWindowSwitcherToggle::AltTabWindowSwitcherToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn,
                                                       quellarix::PermissionState permissionState,
                                                       std::function<void()> onRestart, QWidget* parent)
    : corvalle::SettingsPermissionToggle(
          altTabSwitcherFeatureName(),
          safeLocalizedFormat(QStringLiteral("Use the %@ to open window previews from the keyboard"),
                              {altTabSwitcherFeatureName()}),
          std::move(isOn), switcherPermissions(permissionState), true, std::move(onRestart), parent) {}

void AltTabWindowSwitcherToggle::setPermissionState(quellarix::PermissionState state) {
    note()->setPermissions(switcherPermissions(state));
}

WindowSwitcherPreviewSettings::WindowSwitcherPreviewSettings(QWidget* postEnablementContent,
                                                             std::function<void()> onRestart,
                                                             quellarix::SystemPermissions& permissions,
                                                             ScreenFunctionsState& screenMemory,
                                                             DockItemIconMemo* iconMemo, QWidget* parent)
    : QWidget(parent), screenMemory_(screenMemory), iconMemo_(iconMemo) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(makeSwitcherSection(std::move(onRestart), permissions));
    if (postEnablementContent) stack->addWidget(postEnablementContent);
    stack->addWidget(makeWindowsShown());
    stack->addWidget(makePlacementAndLayout());
    for (QWidget* block : {static_cast<QWidget*>(windowsShown_), static_cast<QWidget*>(placementAndLayout_)})
        showWhile(block, isOn(K::enableAltTabWindowSwitcher()), K::enableAltTabWindowSwitcher());

    // A grant made in System Settings shows on the switch's note at once.
    connect(&permissions, &quellarix::SystemPermissions::currentStateChanged, this,
            [this](quellarix::PermissionState state) { toggle_->setPermissionState(state); });
}

corvalle::SettingsSection* WindowSwitcherPreviewSettings::makeSwitcherSection(
    std::function<void()> onRestart, const quellarix::SystemPermissions& permissions) {
    auto* section = new corvalle::SettingsSection(altTabSwitcherFeatureName());
    toggle_ = marked(new AltTabWindowSwitcherToggle(settingValue(this, K::enableAltTabWindowSwitcher()),
                                                    permissions.currentState(),
                                                    std::move(onRestart)),
                     QStringLiteral("previews.altTabWindowSwitcher"));
    section->addRow(toggle_);

    const auto switcherOn = isOn(K::enableAltTabWindowSwitcher());
    addShownWhile(section,
                  indented(marked(settingsEnumPicker(
                                      named("Preview Timing"),
                                      description("Fast Tap delays previews briefly so quick shortcut presses can "
                                                  "switch without showing the panel"),
                                      pickerOptions<WindowSwitcherPreviewTiming>(
                                          [](WindowSwitcherPreviewTiming t) { return displayName(t); }),
                                      settingValue(this, K::windowSwitcherPreviewTiming())),
                                  QStringLiteral("previews.windowSwitcherTiming"))),
                  switcherOn, K::enableAltTabWindowSwitcher());

    keybindLink_ = shortcutsLink(switcherKeybindLinkTitle(stored(K::keyboardInitializerModifier())),
                                 QStringLiteral("interactions.keyboardInitializer"));
    addShownWhile(section, indented(keybindLink_), switcherOn, K::enableAltTabWindowSwitcher());
    new SettingBinding<KeyboardInitializerModifier>(
        keybindLink_, K::keyboardInitializerModifier(),
        [link = keybindLink_](const KeyboardInitializerModifier& m) { link->setTitle(switcherKeybindLinkTitle(m)); });
    return section;
}

QWidget* WindowSwitcherPreviewSettings::makeWindowsShown() {
    auto* display = new corvalle::SettingsSection(sectionTitle("Window Display"));
    display->addRow(toggle(this, named("Current Space Only"),
                           description("Only show windows from the current virtual desktop"),
                           K::windowSwitcherCurrentSpaceOnly(), QStringLiteral("previews.windowSwitcherCurrentSpace")));
    display->addRow(toggle(this, named("Current Monitor Only"),
                           description("Only show windows on the display under the pointer"),
                           K::windowSwitcherCurrentMonitorOnly(), QStringLiteral("previews.windowSwitcherCurrentMonitor")));
    display->addRow(toggle(this, named("Include Hidden or Minimized Windows"), QString(),
                           K::windowSwitcherIncludeHiddenWindows(), QStringLiteral("previews.windowSwitcherHiddenWindows")));
    addShownWhile(display,
                  indented(toggle(this, named("Mark Hidden or Minimized Windows"),
                                  description("Dim the thumbnail and show a badge on windows that are minimized or hidden"),
                                  K::windowSwitcherShowMinimizedHiddenLabels(),
                                  QStringLiteral("previews.windowSwitcherMinimizedHiddenLabels"))),
                  isOn(K::windowSwitcherIncludeHiddenWindows()), K::windowSwitcherIncludeHiddenWindows());
    display->addRow(toggle(this, named("Show Apps With No Windows"),
                           description("Show running apps without windows at the end of the switcher"),
                           K::windowSwitcherShowWindowlessApps(), QStringLiteral("previews.windowSwitcherWindowlessApps")));
    display->addRow(toggle(this, named("Ignore Single-Window Apps"), description("Hide apps that have only one window"),
                           K::windowSwitcherIgnoreSingleWindowApps(),
                           QStringLiteral("previews.windowSwitcherIgnoreSingleWindow")));
    display->addRow(toggle(this, named("Limit to Frontmost App"),
                           description("Only show windows from the currently active app"),
                           K::windowSwitcherLimitToFrontmostApp(), QStringLiteral("previews.windowSwitcherFrontmostOnly")));

    auto* behavior = new corvalle::SettingsSection(sectionTitle("Behavior"));
    behavior->addRow(toggle(this, named("Start on Second Window"),
                            description("Highlight the next window when the switcher opens"),
                            K::windowSwitcherStartOnSecondWindow(), QStringLiteral("previews.windowSwitcherStartOnSecond")));
    behavior->addRow(toggle(this, named("Enable Mouse Hover Selection"),
                            description("Move the selection to the window under the pointer. Turn off to select with "
                                        "the keyboard only."),
                            K::windowSwitcherEnableMouseHoverSelection(),
                            QStringLiteral("previews.windowSwitcherMouseHoverSelection")));
    behavior->addRow(toggle(this, named("Keep Open After Window Action"),
                            description("Keep Alt-Tab visible after close, minimize, fullscreen, and other window actions"),
                            K::windowSwitcherKeepOpenAfterWindowAction(),
                            QStringLiteral("previews.windowSwitcherKeepOpenAfterAction")));
    behavior->addRow(toggle(this, named("Enable Search"),
                            description("Type while the switcher is open to filter windows by app name or window title"),
                            K::windowSwitcherSearchEnabled(), QStringLiteral("previews.windowSwitcherSearchEnabled")));
    const auto searchOn = isOn(K::windowSwitcherSearchEnabled());
    addShownWhile(behavior,
                  indented(shortcutsLink(localizedText(u"Want a different search trigger key? Customize the keybind",
                                                       u"Settings related link title"),
                                         QStringLiteral("interactions.windowSwitcherSearchTriggerKey"))),
                  searchOn, K::windowSwitcherSearchEnabled());
    fuzziness_ = marked(new WholeNumberSliderRow(named("Search Fuzziness"),
                                                 description("Level 1 matches exact text, level 5 is the most lenient"),
                                                 K::windowSwitcherSearchFuzziness(), {1, 5}, true),
                        QStringLiteral("previews.windowSwitcherSearchFuzziness"));
    addShownWhile(behavior, indented(fuzziness_), searchOn, K::windowSwitcherSearchEnabled());
    addShownWhile(behavior,
                  indented(toggle(this, named("Focus Search on Open"),
                                  description("Put the keyboard in the search field when the switcher opens. The "
                                              "switcher then stays open after the shortcut is released."),
                                  K::windowSwitcherFocusSearchOnOpen(),
                                  QStringLiteral("previews.windowSwitcherFocusSearchOnOpen"))),
                  searchOn, K::windowSwitcherSearchEnabled());
    behavior->addRow(new CenterMouseInFocusedWindowSettingsRow(
        QStringLiteral("previews.windowSwitcherCenterMouseInFocusedWindow")));

    auto* header = new corvalle::SettingsSection(sectionTitle("App Header"));
    header->addRow(toggle(this, named("Show App Header"),
                          description("Show each window's app icon and app name in Alt-Tab previews"),
                          K::windowSwitcherShowAppHeader(), QStringLiteral("previews.windowSwitcherShowAppHeader")));
    auto* headerRows = new corvalle::SettingsSubsetting(kIndent);
    const AppIconSizeRows iconSize = AppIconSizeRows::make(
        this, K::windowSwitcherAppIconSize(), kManualAppIconSize,
        {description("Size app icons based on whether the header includes a window title"),
         description("Set the app icon size used in Alt-Tab preview headers"),
         QStringLiteral("previews.windowSwitcherAppIconSize")});
    appIconSize_ = iconSize.size;
    headerRows->addWidget(iconSize.automatic);
    headerRows->addWidget(iconSize.size);
    headerRows->addWidget(toggle(this, named("Show Last Focused Time"),
                                 description("Show how long ago each window was last focused in its Alt-Tab header"),
                                 K::windowSwitcherShowLastFocused(), QStringLiteral("previews.windowSwitcherShowLastFocused")));
    addShownWhile(header, headerRows, isOn(K::windowSwitcherShowAppHeader()), K::windowSwitcherShowAppHeader());
    iconSize.followKey(K::windowSwitcherAppIconSize());

    auto* ordering = new corvalle::SettingsSection(sectionTitle("Ordering"));
    ordering->addRow(marked(settingsEnumPicker(
                                named("Switcher Order"),
                                safeLocalizedFormat(QStringLiteral("Order windows in the %@"), {altTabSwitcherFeatureName()}),
                                pickerOptions<WindowPanelSortOrder>([](WindowPanelSortOrder o) { return displayName(o); }),
                                settingValue(this, K::windowSwitcherSortOrder())),
                            QStringLiteral("previews.windowSwitcherSort")));
    ordering->addRow(toggle(this, named("Reverse Switcher Order"), description("Show switcher windows in the opposite order"),
                            K::windowSwitcherSortReversed(), QStringLiteral("previews.windowSwitcherSortReversed")));

    auto* pinned = marked(new WindowSwitcherPinnedAppsSection(nullptr,
                                                              [memo = iconMemo_](QWidget& host, auto chosen) {
                                                                  SettingsAppPickerSheet::present(
                                                                      host, sectionTitle("Pinned Apps"), std::move(chosen),
                                                                      memo);
                                                              }),
                          QString(WindowSwitcherPinnedAppsSection::kSearchTargetID));

    windowsShown_ = marked(new corvalle::SettingsAdvancedSection(
                               sectionTitle("Windows Shown"),
                               description("Space and monitor filters, ordering, grouping, app header, and behavior."),
                               true, true, kIndent, column({display, behavior, header, ordering, pinned})),
                           QStringLiteral("previews.advancedAltTabSettings"));
    return windowsShown_;
}

QWidget* WindowSwitcherPreviewSettings::makePlacementAndLayout() {
    auto* placement = new corvalle::SettingsSection(sectionTitle("Placement"));
    placement->addRow(marked(settingsEnumPicker(named("Screen"), QString(),
                                                pickerOptions<PreviewPanelPlacementStrategy>(
                                                    [](PreviewPanelPlacementStrategy s) { return displayName(s); }),
                                                settingValue(this, K::windowSwitcherPlacementStrategy())),
                             QStringLiteral("previews.windowSwitcherPlacement")));
    auto* slot = new QWidget;
    pinnedScreenSlot_ = new QVBoxLayout(slot);
    pinnedScreenSlot_->setContentsMargins(0, 0, 0, 0);
    pinnedScreenRow_ = indented(slot);
    addShownWhile(
        placement, pinnedScreenRow_,
        [] { return stored(K::windowSwitcherPlacementStrategy()) == PreviewPanelPlacementStrategy::pinnedToScreen; },
        K::windowSwitcherPlacementStrategy());
    rebuildPinnedScreenPicker();
    platform::Platform& platform = platform::Platform::current();
    QPointer<WindowSwitcherPreviewSettings> self(this);
    screensChanged_ = platform.screens().onParametersChanged(platform.executor().main(), [self] {
        if (self) self->rebuildPinnedScreenPicker();
    });

    // The offset group's id sits on its first control.
    placement->addRow(toggle(this, named("Anchor to Top"), description("Keep the top edge fixed when the panel changes size"),
                             K::windowSwitcherAnchorToTop(), QStringLiteral("previews.windowSwitcherOffset")));
    horizontalOffset_ = new OffsetPercentRow(named("Horizontal Offset"),
                                             description("Move the switcher panel left or right from its default position"),
                                             K::windowSwitcherHorizontalOffsetPercent());
    placement->addRow(indented(horizontalOffset_));
    verticalOffset_ = new OffsetPercentRow(named("Vertical Offset"),
                                           description("Move the switcher panel up or down from its default position"),
                                           K::windowSwitcherVerticalOffsetPercent());
    placement->addRow(indented(verticalOffset_));

    auto* layout = new corvalle::SettingsSection(sectionTitle("Layout"));
    layout->addRow(marked(settingsEnumPicker(named("Scroll Direction"), QString(),
                                             pickerOptions<PreviewPanelScrollDirection>(
                                                 [](PreviewPanelScrollDirection d) { return displayName(d); }),
                                             settingValue(this, K::windowSwitcherScrollDirection())),
                          QStringLiteral("previews.windowSwitcherScrollDirection")));
    maxGridTracks_ = marked(new WholeNumberSliderRow(maxGridTracksTitle(stored(K::windowSwitcherScrollDirection())),
                                                     maxGridTracksDescription(stored(K::windowSwitcherMaxGridTracks())),
                                                     K::windowSwitcherMaxGridTracks(), {0, 8}, false),
                            QStringLiteral("previews.windowSwitcherMaxGridTracks"));
    layout->addRow(maxGridTracks_);
    new SettingBinding<PreviewPanelScrollDirection>(
        maxGridTracks_, K::windowSwitcherScrollDirection(),
        [row = maxGridTracks_](const PreviewPanelScrollDirection& d) { row->setTitle(maxGridTracksTitle(d)); });
    new SettingBinding<qint64>(maxGridTracks_, K::windowSwitcherMaxGridTracks(), [row = maxGridTracks_](const qint64& n) {
        row->setDescription(maxGridTracksDescription(n));
    });
    layout->addRow(toggle(this, named("Ignore Screen Size Limit"), description("Allow more tracks than fit on screen"),
                          K::windowSwitcherIgnoreScreenLimit(), QStringLiteral("previews.windowSwitcherIgnoreScreenLimit")));

    placementAndLayout_ = new corvalle::SettingsAdvancedSection(
        sectionTitle("Placement & Layout"), description("Which screen, offsets, scroll direction, and grid size."), true,
        true, kIndent, column({placement, layout}));
    return placementAndLayout_;
}

void WindowSwitcherPreviewSettings::rebuildPinnedScreenPicker() {
    const QList<PinnedScreenOption> options = pinnedScreenOptions(screenMemory_);
    QStringList titles;
    std::vector<QString> identifiers;
    for (const PinnedScreenOption& option : options) {
        titles.append(option.title);
        identifiers.push_back(option.stableIdentifier);
    }
    delete pinnedScreenPicker_;
    pinnedScreenPicker_ = new corvalle::SettingsPicker(
        named("Pinned Screen"), QString(), std::nullopt, titles,
        corvalle::choiceBinding(settingValue(pinnedScreenRow_, K::windowSwitcherPinnedScreenIdentifier()),
                                std::move(identifiers)));
    pinnedScreenSlot_->addWidget(pinnedScreenPicker_);
}

}  // namespace varomint
