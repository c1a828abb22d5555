#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutsSettingsPage.h"

#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/KeyboardInitializerModifier.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/SwitcherFeatureNames.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/keyboard/DirectProfileShortcuts.h"
#include "VaroMint_Pro/settingspages/keyboard/PreviewNavigatorControlsSettings.h"
#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutRecorder.h"
#include "VaroMint_Pro/settingspages/keyboard/SingleKeyRecorder.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

namespace varomint {

namespace K = SettingsKeys;
using settingsrows::description;
using settingsrows::localized;
using settingsrows::marked;
using settingsrows::named;

namespace keyboardguidance {

QString initializerKeyDescription(KeyboardInitializerModifier modifier) {
    if (modifier == KeyboardInitializerModifier::command)
        return description(
            "The modifier that triggers the Alt-Tab window switcher, letter navigation, and initializer-based dock "
            "shortcuts. Super-Tab is active.");
    return safeLocalizedFormat(
        QStringLiteral("The modifier that triggers the Alt-Tab window switcher, letter navigation, and "
                       "initializer-based dock shortcuts. Set it to Super to switch with Super-Tab instead of "
                       "%@-Tab."),
        {modifierSymbol(modifier)});
}

QString switcherNote(KeyboardInitializerModifier modifier) {
    if (modifier == KeyboardInitializerModifier::command)
        return localized("You're using Super-Tab for the window switcher. These fields hold the trailing key (for example "
                         "Tab), and the initializer modifier is added automatically.",
                         "Settings note");
    return safeLocalizedFormat(
        QStringLiteral("Want Super-Tab instead of %@-Tab? Change the Initializer Key above; these fields hold the trailing "
                       "key (for example Tab), and the initializer modifier is added automatically."),
        {modifierSymbol(modifier)});
}

QString letterNavigationDescription(KeyboardInitializerModifier modifier) {
    return safeLocalizedFormat(QStringLiteral("Hold %@ and press a letter to jump to matching running apps. Press the "
                                              "same letter to cycle through matches."),
                               {modifierSymbol(modifier)});
}

QString currentAppSwitcherDescription(bool limitedToFrontmostApp) {
    return limitedToFrontmostApp ? description("Disabled because Alt-Tab is already limited to the active app")
                                 : description("Open and cycle Alt-Tab windows for the active app only");
}

bool searchTriggerConflicts(std::uint16_t keyCode, const ShortcutContext& context) {
    return WindowPreviewKeyboardConfig::reservedKeyCodes(context.defaults, context.store).contains(keyCode);
}

}  // namespace keyboardguidance

namespace {

using namespace keyboardguidance;

// Where the current-app switcher and the search trigger sit in under the switcher's own row.
constexpr double kSwitcherDetailIndent = 18;

corvalle::SettingsNote* note(const char* text, const char* symbol) {
    return new corvalle::SettingsNote(localized(text, "Settings note"), QString::fromLatin1(symbol),
                                      corvalle::SettingsNote::NoteStyle::info);
}

corvalle::SettingsNote* note(const QString& text, const char* symbol) {
    return new corvalle::SettingsNote(text, QString::fromLatin1(symbol), corvalle::SettingsNote::NoteStyle::info);
}

// Passes every write on, then runs `written` at once.
template <typename T>
class WriteThrough final : public corvalle::ValueBinding<T> {
public:
    WriteThrough(std::shared_ptr<corvalle::ValueBinding<T>> inner, std::function<void()> written)
        : inner_(std::move(inner)), written_(std::move(written)) {}

    T value() const override { return inner_->value(); }
    void setValue(const T& value) override {
        inner_->setValue(value);
        written_();
    }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override { inner_->follow(std::move(follower)); }

private:
    std::shared_ptr<corvalle::ValueBinding<T>> inner_;
    std::function<void()> written_;
};

// A flag no control can change: the search trigger is always on.
class AlwaysOn final : public corvalle::ValueBinding<bool> {
public:
    bool value() const override { return true; }
    void setValue(const bool&) override {}
    void follow(Follower) override {}
};

QString activationTitle(WindowCycleActivationMode mode) {
    switch (mode) {
    case WindowCycleActivationMode::onKeyRelease: return named("On Key Release");
    case WindowCycleActivationMode::onConfirmation: return named("On Confirmation");
    }
    return {};
}

}  // namespace

KeyboardShortcutsSettingsPage::KeyboardShortcutsSettingsPage(platform::Platform& platform, DockProfileManager& profiles,
                                                             QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent), platform_(platform), profiles_(profiles) {
    // Every actual change of the initializer, from here or elsewhere, brings the initializer
    // shortcuts onto it once; the page itself never does so merely by being shown.
    platform::Queue& main = platform_.executor().main();
    observations_.push_back(Defaults::standard().observe(
        K::keyboardInitializerModifier(), {},
        [this, &main, alive = std::weak_ptr<bool>(alive_)](const KeyChange<KeyboardInitializerModifier>& change) {
            if (change.oldValue == change.newValue) return;
            main.post([this, alive] {
                if (!alive.lock()) return;
                InitializerShortcuts(shortcutContext()).applyModifier();
                rebuild();
            });
        }));
    followStructure(K::enableKeyboardShortcuts());
    followStructure(K::enableAltTabWindowSwitcher());
    followStructure(K::windowSwitcherLimitToFrontmostApp());
    followStructure(K::windowSwitcherSearchEnabled());
    followStructure(K::windowCycleActivationMode());
    followStructure(K::enableGlance());
    rebuild();
}

KeyboardShortcutsSettingsPage::~KeyboardShortcutsSettingsPage() = default;

ShortcutContext KeyboardShortcutsSettingsPage::shortcutContext() const {
    // The store's own change signal tells the key router, so the context brings no hook.
    return ShortcutContext{Defaults::standard(), platform_.shortcuts(), {}};
}

template <typename T>
void KeyboardShortcutsSettingsPage::followStructure(const T& key) {
    platform::Queue& main = platform_.executor().main();
    observations_.push_back(Defaults::standard().observe(
        key, {}, [this, &main, alive = std::weak_ptr<bool>(alive_)](const auto& change) {
            if (change.oldValue == change.newValue) return;
            main.post([this, alive] {
                if (alive.lock()) scheduleRebuild();
            });
        }));
}

void KeyboardShortcutsSettingsPage::scheduleRebuild() {
    // A burst of writes rebuilds once.
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    platform_.executor().main().post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.lock()) return;
        rebuildQueued_ = false;
        rebuild();
    });
}

QWidget* KeyboardShortcutsSettingsPage::row(const QString& searchId) const {
    for (QWidget* child : findChildren<QWidget*>())
        if (corvalle::settings_search::searchTargetId(*child) == searchId) return child;
    return nullptr;
}

void KeyboardShortcutsSettingsPage::rebuild() {
    for (const ShownSection& shown : sections_) retireWidget(shown.section.data());
    sections_.clear();

    const Defaults& store = Defaults::standard();
    const KeyboardInitializerModifier modifier = store.get(K::keyboardInitializerModifier());
    QObject* owner = this;
    platform::Platform& platform = platform_;
    // Sections by position: the list grows while rows are added.
    const auto section = [this](const char* title) {
        auto* added = new corvalle::SettingsSection(localized(title, "Settings section title"));
        addRow(added);
        sections_.append(ShownSection{added, {}});
        return sections_.size() - 1;
    };
    const auto add = [this](qsizetype at, QWidget* row, QWidget* placement = nullptr) {
        sections_[at].section->addRow(placement ? placement : row);
        sections_[at].rows.append(row);
    };
    const auto recorderRow = [](const QString& title, const char* text, QWidget* recorder) {
        return new corvalle::SettingsRow(title, description(text), recorder);
    };
    const auto initializerRow = [&](const QString& title, const char* text, InitializerShortcutDefinition definition,
                                    const char* id) {
        return marked(recorderRow(title, text, new InitializerShortcutRecorder(definition, platform)),
                      QString::fromLatin1(id));
    };
    const auto resettableRow = [&](const char* title, const char* text, ResettableKeyboardShortcutKind kind,
                                   const char* id) {
        return marked(recorderRow(named(title), text, new ResettableKeyboardShortcutRecorder(std::move(kind), platform)),
                      QString::fromLatin1(id));
    };
    const bool shortcutsOn = store.get(K::enableKeyboardShortcuts());

    const qsizetype shortcuts = section("Keyboard Shortcuts");
    add(shortcuts, settingsrows::toggle(owner, named("Enable Keyboard Shortcuts"),
                                        description("Enable Preview Navigator, letter navigation, and profile cycling "
                                                    "shortcuts"),
                                        K::enableKeyboardShortcuts(), QStringLiteral("interactions.keyboardShortcuts")));
    add(shortcuts,
        marked(note("Your window manager or desktop may already bind shortcuts such as Alt-Tab or Super-Space. Use "
                    "VaroMint Pro's Alt-Tab-style shortcuts with a keybind nothing else uses, or pick a custom "
                    "combination if another app or desktop setting already uses it.",
                    "exclamationmark.triangle"),
               QStringLiteral("interactions.shortcutConflicts")));
    if (!shortcutsOn) {
        add(shortcuts, note("Turn on Enable Keyboard Shortcuts to configure the window switcher, letter navigation, and "
                            "profile shortcuts.",
                            "arrow.up"));
        refreshMountedTargets();
        return;
    }
    add(shortcuts, marked(settingsEnumPicker(named("Initializer Key"), initializerKeyDescription(modifier),
                                             pickerOptions<KeyboardInitializerModifier>(
                                                 [](KeyboardInitializerModifier m) { return displayName(m); }),
                                             settingValue(owner, K::keyboardInitializerModifier())),
                          QStringLiteral("interactions.keyboardInitializer")));
    // The store judges the next key event by its own copy of the side: it is told with the write.
    auto side = std::make_shared<WriteThrough<ModifierKeySide>>(settingValue(owner, K::modifierKeySide()),
                                                                [this] { applyModifierKeySide(shortcutContext()); });
    add(shortcuts, marked(settingsEnumPicker(named("Modifier Key Side"),
                                             description("Which physical side of the initializer modifier triggers "
                                                         "shortcuts."),
                                             pickerOptions<ModifierKeySide>([](ModifierKeySide s) { return displayName(s); }),
                                             std::shared_ptr<corvalle::ValueBinding<ModifierKeySide>>(std::move(side))),
                          QStringLiteral("interactions.modifierKeySide")));
    add(shortcuts, note("Shortcut fields show the full key combination. To change one shortcut, click its field and "
                        "press the keys you want. Initializer-based shortcuts marked Overridden ignore global "
                        "initializer changes until they match again.",
                        "keyboard.badge.ellipsis"));

    const qsizetype switching = section("Window Switching");
    if (store.get(K::enableAltTabWindowSwitcher())) {
        add(switching, note(switcherNote(modifier), "keyboard"));
        add(switching, initializerRow(altTabSwitcherFeatureName(), "Open and cycle the all-windows switcher",
                                      InitializerShortcutDefinition::altTabWindowSwitcher,
                                      "interactions.altTabWindowSwitcherShortcut"));
        const bool limited = store.get(K::windowSwitcherLimitToFrontmostApp());
        auto* currentApp = marked(
            new corvalle::SettingsRow(currentAppSwitcherFeatureName(), currentAppSwitcherDescription(limited),
                                      new InitializerShortcutRecorder(
                                          InitializerShortcutDefinition::currentAppAltTabWindowSwitcher, platform)),
            QStringLiteral("interactions.currentAppAltTabWindowSwitcherShortcut"));
        currentApp->setToolTip(currentAppSwitcherDescription(limited));
        currentApp->setEnabled(!limited);
        add(switching, currentApp, corvalle::settingsIndented(currentApp, kSwitcherDetailIndent));
        if (store.get(K::windowSwitcherSearchEnabled())) {
            auto* trigger = new SingleKeyRecorder(
                settingValue(owner, K::windowSwitcherSearchTriggerKey()), std::make_shared<AlwaysOn>(),
                [this](std::uint16_t keyCode) { return searchTriggerConflicts(keyCode, shortcutContext()); }, platform);
            trigger->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            auto* triggerRow = marked(new corvalle::SettingsRow(named("Search Trigger Key"),
                                                                description("Press this key while the switcher is open "
                                                                            "to focus the search field"),
                                                                trigger),
                                      QStringLiteral("interactions.windowSwitcherSearchTriggerKey"));
            add(switching, triggerRow, corvalle::settingsIndented(triggerRow, kSwitcherDetailIndent));
        }
    }
    add(switching, initializerRow(named("Preview Navigator"),
                                  "Open window previews and cycle through them from the keyboard",
                                  InitializerShortcutDefinition::previewNavigator, "interactions.previewNavigator"));
    add(switching, marked(settingsEnumPicker(named("Window Activation"), description("How window selection is confirmed"),
                                             pickerOptions<WindowCycleActivationMode>(activationTitle),
                                             settingValue(owner, K::windowCycleActivationMode())),
                          QStringLiteral("interactions.windowActivation")));
    if (store.get(K::windowCycleActivationMode()) == WindowCycleActivationMode::onConfirmation)
        add(switching, new ConfirmKeyRecorder(platform));
    add(switching, marked(new BackKeyRecorder(platform), QStringLiteral("interactions.windowCycleBackKey")));
    if (store.get(K::enableGlance())) {
        // Glance's key acts inside the desktop's own switcher, where no key of ours is taken.
        auto* glanceKey = new SingleKeyRecorder(settingValue(owner, K::glanceCycleWindowsKeyCode()),
                                                settingValue(owner, K::glanceCycleWindowsEnabled()),
                                                [](std::uint16_t) { return false; }, platform);
        glanceKey->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        add(switching, marked(new corvalle::SettingsRow(named("Glance Cycle Windows Key"),
                                                        description("While your desktop's own app switcher is open "
                                                                    "with Glance on, press this key to step through "
                                                                    "the highlighted app's windows"),
                                                        glanceKey),
                              QStringLiteral("interactions.glanceCycleKey")));
    }
    add(switching, new PreviewNavigatorControlsSettings(platform));

    const qsizetype dock = section("Dock Controls");
    add(dock, initializerRow(named("Cycle Dock Set"), "Cycle through enabled dock profiles on the current screen",
                             InitializerShortcutDefinition::cycleDockSet, "interactions.cycleDockSet"));
    add(dock, new DirectProfileShortcutsBlock(platform, profiles_));
    add(dock, resettableRow("Open Control Panel Drawer", "Open the Control Center drawer from the keyboard",
                            ResettableKeyboardShortcutKind::controlPanelDrawer(), "interactions.openControlPanelDrawer"));
    add(dock, initializerRow(named("Toggle Dock Hidden"), "Manually hide or show VaroMint Pro on all screens",
                             InitializerShortcutDefinition::toggleDockHidden, "interactions.toggleDockHidden"));
    add(dock, settingsrows::toggle(owner, named("Letter Navigation"), letterNavigationDescription(modifier),
                                   K::enableLetterNav(), QStringLiteral("interactions.letterNavigation")));

    const qsizetype actions = section("Window Actions");
    add(actions, resettableRow("Hide Active Window",
                               "Hide only the focused window of the active app instead of hiding every window. The "
                               "window comes back the next time you switch to that app.",
                               ResettableKeyboardShortcutKind::hideActiveWindow(), "interactions.hideActiveWindow"));
    refreshMountedTargets();
}

}  // namespace varomint
