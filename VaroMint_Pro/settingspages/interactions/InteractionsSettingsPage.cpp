#include "VaroMint_Pro/settingspages/interactions/InteractionsSettingsPage.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsFoldBody.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"
#include "VaroMint_Pro/dock/interaction/AppExposeAvailability.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/interactions/FileManagerSettingsSection.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionBindings.h"
#include "VaroMint_Pro/settingspages/interactions/LastWindowQuitAppListSettings.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace varomint {

namespace K = SettingsKeys;

namespace {

constexpr double kIndent = 24;
constexpr double kDimmedOpacity = 0.5;

using settingsrows::localized;
QString controlTitle(const char* english) { return localized(english, "Settings control title"); }
QString described(const char* english) { return localized(english, "Settings control description"); }

// A dimmed row stays in place at half strength and takes no input.
void setDimmed(QWidget& row, bool dimmed) {
    row.setEnabled(!dimmed);
    if (!dimmed) {
        row.setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(&row);
    effect->setOpacity(kDimmedOpacity);
    row.setGraphicsEffect(effect);
}

using settingsrows::column;

QString revealTitle() { return revealMenuTitle(platform::Platform::current()); }

std::vector<PickerOption<IconGestureAction>> gestureOptions() {
    const QString reveal = revealTitle();
    return pickerOptions<IconGestureAction>([&reveal](IconGestureAction action) { return title(action, reveal); });
}

template <typename E>
std::vector<PickerOption<E>> displayNamed() {
    return pickerOptions<E>([](E value) { return displayName(value); });
}

}  // namespace

InteractionsSettingsPage::InteractionsSettingsPage(DockItemIconMemo* iconMemo, QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent) {
    QObject* owner = this;
    const auto toggle = [owner](const char* text, const char* description, const SettingsKey<bool>& key) {
        return new corvalle::SettingsToggle(controlTitle(text), described(description), settingValue(owner, key));
    };
    const auto slider = [owner](const char* text, const char* description, const SettingsKey<double>& key,
                                corvalle::SliderRange range, double step, const char* format) {
        return new corvalle::SettingsCGFloatSlider(controlTitle(text), described(description), settingValue(owner, key), range,
                                                   step, QString::fromUtf8(format), true, false, key.defaultValue());
    };
    const auto category = [owner](const char* text, const char* description, const char* word) {
        return new corvalle::SettingsToggle(
            controlTitle(text), described(description),
            std::make_shared<HoverCategoryBinding>(settingValue(owner, K::hoverActivateExcludedCategories()),
                                                   QString::fromLatin1(word)));
    };

    // Hover
    auto* hover = new corvalle::SettingsSection(localized("Hover", "Settings section title"));
    hover->addRow(place(toggle("Activate on Hover",
                               "Hover any dock item to trigger it without holding: app previews, folder fan-outs, and "
                               "widgets.",
                               K::hoverToActivate()),
                        QStringLiteral("interactions.hoverToActivate")));
    QWidget* hoverRows = column({
        place(category("Activate Apps on Hover", "Hover app icons to show their window previews", "apps"),
              QStringLiteral("interactions.hoverActivateApps")),
        place(category("Activate Folders and Files on Hover", "Hover pinned folders, files, and links to fan them out",
                       "folders"),
              QStringLiteral("interactions.hoverActivateFolders")),
        place(category("Activate Trash on Hover", "Hover the Trash widget to open its panel", "trash"),
              QStringLiteral("interactions.hoverActivateTrash")),
        place(category("Activate Widgets on Hover", "Hover widgets to open their panels", "widgets"),
              QStringLiteral("interactions.hoverActivateWidgets")),
        place(slider("Hover Delay", "", K::hoverActivateDelay(), {0, 1}, 0.05, "%.2fs"),
              QStringLiteral("interactions.hoverDelay")),
        place(toggle("Instant Hover When Panel Open", "Skip hover delay when a panel is already showing",
                     K::instantHoverWhenPanelOpen()),
              QStringLiteral("interactions.instantHoverWhenPanelOpen")),
    });
    hoverGroup_ = new corvalle::SettingsAdvancedSection(
        controlTitle("Adjust hover"),
        described("Which items hover triggers, the delay before it fires, and instant hover when a panel is open."),
        true, true, kIndent, hoverRows);
    hover->addRow(hoverGroup_);
    addRow(hover);

    // Click Behavior
    auto* clicks = new corvalle::SettingsSection(localized("Click Behavior", "Settings section title"));
    clicks->addRow(place(settingsEnumPicker(controlTitle("Click Active App"),
                                            described("What happens when you click a focused app's dock icon"),
                                            displayNamed<DockClickAction>(), settingValue(owner, K::dockClickAction())),
                         QStringLiteral("interactions.clickActiveApp")));
    clicks->addRow(place(settingsEnumPicker(controlTitle("Single Window Fallback"),
                                            described("Action when cycling a focused app with only one window"),
                                            displayNamed<SingleWindowFallback>(),
                                            settingValue(owner, K::singleWindowFallback())),
                         QStringLiteral("interactions.singleWindowFallback"), true));
    auto* middleClick = settingsEnumPicker(
        controlTitle("Middle Click Action"),
        described("What happens when you middle-click a running app's icon. New Window opens a new window of the "
                  "app as its desktop entry does."),
        gestureOptions(), settingValue(owner, K::middleClickAction()));
    gesturePickers_.append(middleClick);
    clicks->addRow(place(middleClick, QStringLiteral("interactions.middleClickAction")));
    clicks->addRow(place(toggle("Confirm Before Removing Items",
                                "Ask for confirmation before removing dock items or ungrouping app groups",
                                K::confirmDockItemRemoval()),
                         QStringLiteral("interactions.confirmDockItemRemoval")));
    addRow(clicks);

    // Menu Commands
    auto* commands = new corvalle::SettingsSection(localized("Menu Commands", "Settings section title"));
    commands->addRow(place(toggle("Show Menu Names", "Show the source menu (File, Edit) next to recent and pinned commands",
                                  K::showCommandMenuTitles()),
                           QStringLiteral("interactions.showCommandMenuTitles")));
    commands->addRow(place(toggle("Show Keyboard Shortcuts", "Show shortcut hints next to menu commands in dock panels",
                                  K::showCommandShortcuts()),
                           QStringLiteral("interactions.showCommandShortcuts")));
    addRow(commands);

    addRow(new FileManagerSettingsSection(settingValue(owner, K::preferredFileManager()),
                                          settingValue(owner, K::customFileManagerBundleId())));

    // Window Actions
    auto* windows = new corvalle::SettingsSection(localized("Window Actions", "Settings section title"));
    windows->addRow(place(toggle("Quit After Last Window Closes", "Quit an app when its last tracked window closes",
                                 K::quitAppWhenLastWindowClosed()),
                          QStringLiteral("interactions.quitAfterLastWindowCloses")));
    windows->addRow(place(
        settingsEnumPicker(controlTitle("Apply To"),
                           described("Choose whether this applies to all apps, only selected apps, or all apps except "
                                     "selected ones"),
                           displayNamed<LastWindowQuitScope>(), settingValue(owner, K::quitAppWhenLastWindowClosedScope())),
        QStringLiteral("interactions.quitAfterLastWindowClosesScope"), true));
    // One list per scope, each on its own key, so switching the scope keeps both lists.
    selectedApps_ = new LastWindowQuitAppListSettings(settingValue(owner, K::quitAppWhenLastWindowClosedBundleIds()),
                                                      LastWindowQuitAppListSettings::Mode::selected, iconMemo);
    excludedApps_ = new LastWindowQuitAppListSettings(
        settingValue(owner, K::quitAppWhenLastWindowClosedExcludedBundleIds()),
        LastWindowQuitAppListSettings::Mode::excluded, iconMemo);
    windows->addRow(selectedApps_);
    windows->addRow(excludedApps_);
    addRow(windows);

    // Icon Gestures
    auto* gestures = new corvalle::SettingsSection(localized("Icon Gestures", "Settings section title"));
    gestures->addRow(place(toggle("Enable Icon Gestures", "Pinch or swipe on running app icons to trigger actions",
                                  K::enableIconGestures()),
                           QStringLiteral("interactions.iconGestures")));
    const auto gesture = [&](const char* text, const char* description, GestureActionBinding::Field field,
                             const char* id) {
        auto* picker = settingsEnumPicker<IconGestureAction>(
            controlTitle(text), described(description), gestureOptions(),
            std::make_shared<GestureActionBinding>(settingValue(owner, K::iconGestureBindings()), field));
        gesturePickers_.append(picker);
        gestures->addRow(place(picker, QString::fromLatin1(id), true));
    };
    gesture("Pinch In", "Squeeze inward on a running app icon", &IconGestureBindings::pinchIn,
            "interactions.gesturePinchIn");
    gesture("Pinch Out", "Spread outward on a running app icon", &IconGestureBindings::pinchOut,
            "interactions.gesturePinchOut");
    gesture("Swipe Toward Dock", "Swipe toward the dock edge on a running app icon", &IconGestureBindings::swipeToward,
            "interactions.gestureSwipeToward");
    addRow(gestures);

    // Gestures: animation speed, timing, haptics, bounce, tooltips and drops
    auto* general = new corvalle::SettingsSection(localized("Gestures", "Settings section title"));
    general->addRow(place(slider("Animation Speed",
                                 "Speed up every animation in the app. At the maximum, animations are skipped entirely.",
                                 K::globalAnimationSpeed(), {1, 4}, 0.5, "%.1f\u00d7"),
                          QStringLiteral("interactions.animationSpeed")));
    QWidget* timingRows = column({
        place(slider("Long Press Delay", "", K::longPressDelay(), {0.1, 1.0}, 0.05, "%.2fs"),
              QStringLiteral("interactions.longPressDelay")),
        place(slider("Scroll Sensitivity", "", K::volumeScrollSensitivity(), {0.25, 3.0}, 0.25, "%.2f\u00d7"),
              QStringLiteral("interactions.scrollSensitivity")),
        place(settingsEnumPicker(controlTitle("Panel Animation Style"), described("How right-click menus and panels animate in"),
                                 displayNamed<PanelPresentationStyle>(), settingValue(owner, K::panelPresentationStyle())),
              QStringLiteral("interactions.panelAnimationStyle")),
        place(slider("Panel Animation Speed", "How quickly right-click menus and panels appear",
                     K::panelPresentationSpeed(), {0.05, 0.5}, 0.05, "%.2fs"),
              QStringLiteral("interactions.panelAnimationSpeed")),
        place(slider("Panel Hide Delay",
                     "How long a preview or menu panel waits after the pointer leaves it before closing. Set to zero to "
                     "close immediately.",
                     K::panelDismissDelay(), {0, 1}, 0.05, "%.2fs"),
              QStringLiteral("interactions.panelDismissDelay")),
    });
    general->addRow(new corvalle::SettingsAdvancedSection(
        controlTitle("Adjust timing & sensitivity"), described("Long-press delay, scroll sensitivity, and panel animation speed."),
        true, true, kIndent, timingRows));
    // Feedback is felt only on a force-touch trackpad; without one its settings mean nothing.
    if (platform::Platform::current().haptics().isAvailable()) {
        general->addRow(place(settingsEnumPicker(controlTitle("Haptic Feedback"),
                                                 described("Trackpad haptic intensity for dock interactions"),
                                                 displayNamed<HapticIntensity>(), settingValue(owner, K::hapticIntensity())),
                              QStringLiteral("interactions.hapticFeedback")));
        general->addRow(place(toggle("Hover Haptics", "Play haptic feedback when hovering over each icon",
                                     K::enableHoverHaptic()),
                              QStringLiteral("interactions.hoverHaptics"), true));
    }
    general->addRow(place(toggle("Bounce Animation", "Bounce icons while launching and when new windows open",
                                 K::enableBounceAnimation()),
                          QStringLiteral("interactions.bounceAnimation")));
    general->addRow(place(toggle("Tooltips", "Show app names when hovering over dock icons", K::enableTooltips()),
                          QStringLiteral("interactions.tooltips")));
    corvalle::SettingsPicker* drops = settingsEnumPicker(
        controlTitle("Dropping Files on the Dock"),
        described("What happens when you drag a file from your file manager onto the dock. "
                  "Repositioning dock items is always available."),
        displayNamed<DockExternalDropBehavior>(), settingValue(owner, K::dockExternalDropBehavior()));
    general->addRow(place(drops, QStringLiteral("interactions.externalDropBehavior")));
    // Where nothing shows App Exposé its choice is said to be unavailable; a stored one is kept.
    probeAppExpose(platform::Platform::current(), [drops = QPointer<corvalle::SettingsPicker>(drops)](bool available) {
        if (!drops || available) return;
        // The menu lists every case in order.
        auto* model = qobject_cast<QStandardItemModel*>(drops->menu()->model());
        if (QStandardItem* item = model ? model->item(int(DockExternalDropBehavior::dragToAppExpose)) : nullptr)
            item->setEnabled(false);
        drops->layout()->addWidget(new corvalle::SettingsNote(
            described("Show App Exposé is not available on this desktop: no window overview runs here. Files dropped "
                      "on an app still open with it."),
            QStringLiteral("exclamationmark.triangle.fill"), corvalle::SettingsNote::NoteStyle::info, drops));
    });
    addRow(general);
    rows()->addStretch(1);

    // The conditions are read from the store each time one of the settings they rest on changes.
    const auto follow = [this](const auto& key) {
        using Value = std::decay_t<decltype(key.defaultValue())>;
        new SettingBinding<Value>(this, key, [this](const Value&) { refresh(); });
    };
    follow(K::hoverToActivate());
    follow(K::dockClickAction());
    follow(K::quitAppWhenLastWindowClosed());
    follow(K::quitAppWhenLastWindowClosedScope());
    follow(K::enableIconGestures());
    follow(K::hapticIntensity());
    follow(K::panelPresentationStyle());
    new SettingBinding<PreferredFileManager>(this, K::preferredFileManager(),
                                             [this](const PreferredFileManager&) { retitleRevealAction(); });
    new SettingBinding<QString>(this, K::customFileManagerBundleId(), [this](const QString&) { retitleRevealAction(); });
    refresh();
}

QWidget* InteractionsSettingsPage::place(QWidget* control, const QString& searchId, bool indented) {
    settingsrows::marked(control, searchId);
    QWidget* placement = indented ? corvalle::settingsIndented(control, kIndent) : control;
    rows_.insert(searchId, {control, placement});
    return placement;
}

void InteractionsSettingsPage::refresh() {
    const Defaults& store = Defaults::standard();
    const auto show = [this](const char* id, bool condition) {
        rows_.value(QString::fromLatin1(id)).placement->setVisible(condition);
    };
    const auto dim = [this](const char* id, bool condition) { setDimmed(*rows_.value(QString::fromLatin1(id)).control, condition); };

    hoverGroup_->setVisible(store.get(K::hoverToActivate()));
    show("interactions.singleWindowFallback", store.get(K::dockClickAction()) == DockClickAction::cycleWindows);

    const bool quits = store.get(K::quitAppWhenLastWindowClosed());
    const LastWindowQuitScope scope = store.get(K::quitAppWhenLastWindowClosedScope());
    show("interactions.quitAfterLastWindowClosesScope", quits);
    selectedApps_->setVisible(quits && scope == LastWindowQuitScope::selectedApps);
    excludedApps_->setVisible(quits && scope == LastWindowQuitScope::allAppsExcept);

    const bool gestures = store.get(K::enableIconGestures());
    for (const char* id : {"interactions.gesturePinchIn", "interactions.gesturePinchOut", "interactions.gestureSwipeToward"})
        show(id, gestures);

    if (rows_.contains(QStringLiteral("interactions.hoverHaptics")))
        dim("interactions.hoverHaptics", store.get(K::hapticIntensity()) == HapticIntensity::off);
    dim("interactions.panelAnimationSpeed", store.get(K::panelPresentationStyle()) == PanelPresentationStyle::instant);
    refreshMountedTargets();
}

void InteractionsSettingsPage::retitleRevealAction() {
    const QString reveal = revealTitle();
    const int position = int(std::ranges::find(allCases<IconGestureAction>(), IconGestureAction::showInFinder,
                                               &EnumCase<IconGestureAction>::value) -
                             allCases<IconGestureAction>().begin());
    for (corvalle::SettingsPicker* picker : gesturePickers_) picker->setChoiceTitle(position, reveal);
}

QWidget* InteractionsSettingsPage::row(const QString& searchId) const {
    return rows_.value(searchId).control;
}

bool InteractionsSettingsPage::shows(const QString& searchId) const {
    const auto found = rows_.find(searchId);
    if (found == rows_.end()) return false;
    // A folded group hides its rows but holds them all the same.
    for (const QWidget* w = found->control; w && w != this; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const corvalle::SettingsFoldBody*>(w->parentWidget())) return false;
    return true;
}

bool InteractionsSettingsPage::isDimmed(const QString& searchId) const {
    const QWidget* control = row(searchId);
    if (!control) return false;
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(control->graphicsEffect());
    return !control->isEnabled() && effect && effect->opacity() == kDimmedOpacity;
}

LastWindowQuitAppListSettings* InteractionsSettingsPage::shownQuitList() const {
    if (!selectedApps_->isHidden()) return selectedApps_;
    if (!excludedApps_->isHidden()) return excludedApps_;
    return nullptr;
}

}  // namespace varomint
