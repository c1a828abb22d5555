#include "fixtures/dock/ProfilesOnFirstUse.h"

#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settingspages/keyboard/DirectProfileShortcuts.h"
#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutsSettingsPage.h"
#include "VaroMint_Pro/settingspages/keyboard/SingleKeyRecorder.h"
#include "Platform/sim/Journal.h"
#include "support/KeyEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace settingskeyboard_test {
namespace {

using varomint::KeyboardInitializerModifier;
using varomint::KeyboardShortcutsSettingsPage;
using platform::Shortcut;
namespace K = varomint::SettingsKeys;
namespace N = varomint::ShortcutNames;
namespace guidance = varomint::keyboardguidance;

constexpr std::uint32_t kOption = platform::kCarbonOptionKey;
constexpr std::uint32_t kControl = platform::kCarbonControlKey;
constexpr std::uint32_t kShift = platform::kCarbonShiftKey;
constexpr std::uint32_t kCommand = platform::kCarbonCmdKey;

class KeyboardShortcutsPageTest : public ::testing::Test {
protected:
    KeyboardShortcutsPageTest() { N::registerAll(shortcuts()); }

    varomint::Defaults& store() { return varomint::Defaults::standard(); }
    platform::ShortcutStore& shortcuts() { return sim.platform().shortcuts(); }
    void settle() { sim.exec().runUntilIdle(); }
    std::unique_ptr<KeyboardShortcutsSettingsPage> page() {
        auto made = std::make_unique<KeyboardShortcutsSettingsPage>(sim.platform(), dockProfiles());
        settle();
        return made;
    }
    // A choice made in the pop-up menu, as the user makes it.
    static void pick(KeyboardShortcutsSettingsPage& page, const char* id, int position) {
        auto* picker = qobject_cast<corvalle::SettingsPicker*>(page.row(QString::fromLatin1(id)));
        ASSERT_NE(picker, nullptr) << id;
        picker->menu()->setCurrentIndex(position);
        emit picker->menu()->activated(position);
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
};

QString firstText(const QWidget& widget) {
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (!label->text().isEmpty()) return label->text();
    return {};
}

// A row by its search id, else by what it says.
QString label(QWidget& row) {
    if (const QString id = corvalle::settings_search::searchTargetId(row); !id.isEmpty()) return id;
    if (dynamic_cast<varomint::DirectProfileShortcutsBlock*>(&row)) return QStringLiteral("directProfiles");
    if (const auto* titled = qobject_cast<corvalle::SettingsRow*>(&row)) return titled->title();
    if (qobject_cast<corvalle::SettingsNote*>(&row)) {
        const QString text = firstText(row);
        if (text.startsWith("Turn on")) return QStringLiteral("disabledNote");
        if (text.startsWith("Shortcut fields")) return QStringLiteral("recordingNote");
        if (text.startsWith("Want") || text.startsWith("You're")) return QStringLiteral("switcherNote");
        return text;
    }
    return QStringLiteral("?");
}

// Each section shown as "Title: row, row, ...".
QStringList layout(const KeyboardShortcutsSettingsPage& page) {
    QStringList out;
    for (const KeyboardShortcutsSettingsPage::ShownSection& shown : page.shownSections()) {
        QStringList rows;
        for (const QPointer<QWidget>& row : shown.rows)
            if (row && !row->isHidden()) rows << label(*row);
        out << shown.section->title()->text() + ": " + rows.join(", ");
    }
    return out;
}

const QString kShortcutsOn = "Keyboard Shortcuts: interactions.keyboardShortcuts, interactions.shortcutConflicts, "
                             "interactions.keyboardInitializer, interactions.modifierKeySide, recordingNote";
const QString kDockControls = "Dock Controls: interactions.cycleDockSet, directProfiles, "
                              "interactions.openControlPanelDrawer, interactions.toggleDockHidden, "
                              "interactions.letterNavigation";
const QString kWindowActions = "Window Actions: interactions.hideActiveWindow";

struct LayoutCase {
    const char* name;
    std::function<void(varomint::Defaults&)> settings;
    QStringList sections;
};

TEST_F(KeyboardShortcutsPageTest, RowsFollowTheSettingsAsTheyChangeAndInANewPage) {
    using varomint::WindowCycleActivationMode;
    const QList<LayoutCase> cases{
        {"ShortcutsOff",
         [](varomint::Defaults& d) { d.set(K::enableKeyboardShortcuts(), false); },
         {"Keyboard Shortcuts: interactions.keyboardShortcuts, interactions.shortcutConflicts, disabledNote"}},
        {"Defaults",
         [](varomint::Defaults&) {},
         {kShortcutsOn,
          "Window Switching: interactions.previewNavigator, interactions.windowActivation, "
          "interactions.windowCycleBackKey, interactions.previewNavigatorActions",
          kDockControls, kWindowActions}},
        {"SwitcherOn",
         [](varomint::Defaults& d) { d.set(K::enableAltTabWindowSwitcher(), true); },
         {kShortcutsOn,
          "Window Switching: switcherNote, interactions.altTabWindowSwitcherShortcut, "
          "interactions.currentAppAltTabWindowSwitcherShortcut, interactions.previewNavigator, "
          "interactions.windowActivation, interactions.windowCycleBackKey, interactions.previewNavigatorActions",
          kDockControls, kWindowActions}},
        {"SwitcherAndSearchOn",
         [](varomint::Defaults& d) {
             d.set(K::enableAltTabWindowSwitcher(), true);
             d.set(K::windowSwitcherSearchEnabled(), true);
         },
         {kShortcutsOn,
          "Window Switching: switcherNote, interactions.altTabWindowSwitcherShortcut, "
          "interactions.currentAppAltTabWindowSwitcherShortcut, interactions.windowSwitcherSearchTriggerKey, "
          "interactions.previewNavigator, interactions.windowActivation, interactions.windowCycleBackKey, "
          "interactions.previewNavigatorActions",
          kDockControls, kWindowActions}},
        {"SearchOnWithoutSwitcher",
         [](varomint::Defaults& d) { d.set(K::windowSwitcherSearchEnabled(), true); },
         {kShortcutsOn,
          "Window Switching: interactions.previewNavigator, interactions.windowActivation, "
          "interactions.windowCycleBackKey, interactions.previewNavigatorActions",
          kDockControls, kWindowActions}},
        {"ConfirmationAndGlance",
         [](varomint::Defaults& d) {
             d.set(K::windowCycleActivationMode(), WindowCycleActivationMode::onConfirmation);
             d.set(K::enableGlance(), true);
         },
         {kShortcutsOn,
          "Window Switching: interactions.previewNavigator, interactions.windowActivation, Confirm Key, "
          "interactions.windowCycleBackKey, interactions.glanceCycleKey, interactions.previewNavigatorActions",
          kDockControls, kWindowActions}},
        {"EverythingOnButShortcuts",
         [](varomint::Defaults& d) {
             d.set(K::enableAltTabWindowSwitcher(), true);
             d.set(K::windowSwitcherSearchEnabled(), true);
             d.set(K::enableGlance(), true);
             d.set(K::enableKeyboardShortcuts(), false);
         },
         {"Keyboard Shortcuts: interactions.keyboardShortcuts, interactions.shortcutConflicts, disabledNote"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope scope;
        varomint::test::ProfilesOnFirstUse profiles;
        N::registerAll(scope.platform().shortcuts());
        KeyboardShortcutsSettingsPage shown(scope.platform(), profiles());
        scope.exec().runUntilIdle();
        c.settings(varomint::Defaults::standard());
        scope.exec().runUntilIdle();
        EXPECT_EQ(layout(shown), c.sections) << "after the change";
        KeyboardShortcutsSettingsPage fresh(scope.platform(), profiles());
        scope.exec().runUntilIdle();
        EXPECT_EQ(layout(fresh), c.sections) << "built anew";
    }
}

TEST_F(KeyboardShortcutsPageTest, TurningShortcutsOffAndOnChangesNoOtherSettingOrShortcut) {
    store().set(K::enableLetterNav(), true);
    shortcuts().setShortcut(N::cycleDockSet, Shortcut{35, kControl});
    auto shown = page();
    auto* toggle = qobject_cast<corvalle::SettingsToggle*>(shown->row("interactions.keyboardShortcuts"));
    ASSERT_NE(toggle, nullptr);
    toggle->toggle()->click();
    settle();
    EXPECT_FALSE(store().get(K::enableKeyboardShortcuts()));
    EXPECT_EQ(shown->row("interactions.letterNavigation"), nullptr);
    toggle = qobject_cast<corvalle::SettingsToggle*>(shown->row("interactions.keyboardShortcuts"));
    ASSERT_NE(toggle, nullptr);
    toggle->toggle()->click();
    settle();
    EXPECT_TRUE(store().get(K::enableLetterNav()));
    EXPECT_EQ(shortcuts().shortcut(N::cycleDockSet), (Shortcut{35, kControl}));
    EXPECT_NE(shown->row("interactions.letterNavigation"), nullptr);
}

struct GuidanceCase {
    KeyboardInitializerModifier modifier;
    QString initializer;
    QString note;
    QString letters;
};

TEST_F(KeyboardShortcutsPageTest, GuidanceTextsNameTheInitializerBySymbol) {
    const QString head = "The modifier that triggers the Alt-Tab window switcher, letter navigation, and "
                         "initializer-based dock shortcuts.";
    const QString trailing = " Change the Initializer Key above; these fields hold the trailing key (for example "
                             "Tab), and the initializer modifier is added automatically.";
    const auto letters = [](const char* symbol) {
        return QString("Hold %1 and press a letter to jump to matching running apps. Press the same letter to cycle "
                       "through matches.")
            .arg(QString::fromUtf8(symbol));
    };
    const auto regular = [&](KeyboardInitializerModifier modifier, const char* symbol) {
        const QString s = QString::fromUtf8(symbol);
        return GuidanceCase{modifier, head + " Set it to Super to switch with Super-Tab instead of " + s + "-Tab.",
                            "Want Super-Tab instead of " + s + "-Tab?" + trailing, letters(symbol)};
    };
    const QList<GuidanceCase> cases{
        regular(KeyboardInitializerModifier::option, "Alt"),
        regular(KeyboardInitializerModifier::control, "Ctrl"),
        regular(KeyboardInitializerModifier::shift, "Shift"),
        {KeyboardInitializerModifier::command, head + " Super-Tab is active.",
         "You're using Super-Tab for the window switcher. These fields hold the trailing key (for example Tab), and the "
         "initializer modifier is added automatically.",
         letters("Super")}};
    store().set(K::enableAltTabWindowSwitcher(), true);
    auto shown = page();
    for (const GuidanceCase& c : cases) {
        SCOPED_TRACE(varomint::modifierSymbol(c.modifier).toStdString());
        store().set(K::keyboardInitializerModifier(), c.modifier);
        settle();
        auto* picker = qobject_cast<corvalle::SettingsPicker*>(shown->row("interactions.keyboardInitializer"));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->titleBlock()->description()->text(), c.initializer);
        auto* letterNav = qobject_cast<corvalle::SettingsToggle*>(shown->row("interactions.letterNavigation"));
        ASSERT_NE(letterNav, nullptr);
        EXPECT_EQ(letterNav->titleBlock()->description()->text(), c.letters);
        const QPointer<QWidget> note = shown->shownSections().at(1).rows.first();
        ASSERT_TRUE(note);
        EXPECT_EQ(firstText(*note), c.note);
    }
}

TEST_F(KeyboardShortcutsPageTest, TheCurrentAppSwitcherRowIsOffWhileTheSwitcherKeepsToTheActiveApp) {
    store().set(K::enableAltTabWindowSwitcher(), true);
    auto shown = page();
    const auto row = [&] {
        return qobject_cast<corvalle::SettingsRow*>(shown->row("interactions.currentAppAltTabWindowSwitcherShortcut"));
    };
    ASSERT_NE(row(), nullptr);
    EXPECT_TRUE(row()->isEnabled());
    EXPECT_EQ(row()->description(), "Open and cycle Alt-Tab windows for the active app only");
    EXPECT_EQ(row()->title(), "Current App Alt-Tab");

    store().set(K::windowSwitcherLimitToFrontmostApp(), true);
    settle();
    ASSERT_NE(row(), nullptr);
    EXPECT_FALSE(row()->control()->isEnabled());
    EXPECT_EQ(row()->description(), "Disabled because Alt-Tab is already limited to the active app");
    EXPECT_EQ(row()->toolTip(), row()->description());
}

TEST_F(KeyboardShortcutsPageTest, OnlyAnActualInitializerChangeMovesTheInitializerShortcuts) {
    // The switcher's rows are hidden, so only the page itself can bring its shortcut along.
    shortcuts().setShortcut(N::altTabWindowSwitcher, Shortcut{48, kShift});
    shortcuts().setShortcut(N::cycleDockSet, std::nullopt);
    shortcuts().setShortcut(N::previewNavigator, Shortcut{13, kCommand});
    store().set(K::keyboardInitializerShortcutOverrides(), {QString(N::previewNavigator)});
    QStringList written;
    const platform::Subscription watch = shortcuts().onChanged([&written](const QString& name) { written << name; });
    auto shown = page();
    EXPECT_EQ(shortcuts().shortcut(N::altTabWindowSwitcher), (Shortcut{48, kShift})) << "showing the page syncs nothing";

    pick(*shown, "interactions.keyboardInitializer", 0);  // Option, as stored
    settle();
    EXPECT_EQ(shortcuts().shortcut(N::altTabWindowSwitcher), (Shortcut{48, kShift}));

    written.clear();
    pick(*shown, "interactions.keyboardInitializer", 2);  // Command
    settle();
    EXPECT_EQ(store().get(K::keyboardInitializerModifier()), KeyboardInitializerModifier::command);
    EXPECT_EQ(shortcuts().shortcut(N::altTabWindowSwitcher), (Shortcut{48, kCommand}));
    EXPECT_EQ(shortcuts().shortcut(N::toggleDockHidden), (Shortcut{4, kCommand}));
    EXPECT_EQ(shortcuts().shortcut(N::previewNavigator), (Shortcut{13, kCommand}));
    EXPECT_EQ(shortcuts().shortcut(N::cycleDockSet), std::nullopt) << "a removed shortcut stays removed";
    EXPECT_TRUE(store().get(K::keyboardInitializerShortcutOverrides()).isEmpty())
        << "an override that now matches loses its mark";
    written.sort();
    EXPECT_EQ(written, (QStringList{N::altTabWindowSwitcher, N::toggleDockHidden}));
}

TEST_F(KeyboardShortcutsPageTest, TheModifierSideReachesTheShortcutStoreWithTheWrite) {
    using Side = platform::ModifierKeySide;
    auto shown = page();
    for (const auto& [position, side] : {std::pair{2, Side::rightOnly}, {1, Side::leftOnly}, {0, Side::both}}) {
        pick(*shown, "interactions.modifierKeySide", position);
        EXPECT_EQ(shortcuts().modifierKeySide(), side) << position;
    }
}

TEST_F(KeyboardShortcutsPageTest, TheSearchTriggerRefusesTheKeysThePreviewsNavigateBy) {
    const varomint::ShortcutContext context{store(), shortcuts(), {}};
    const auto conflicts = [&](std::uint16_t key) { return guidance::searchTriggerConflicts(key, context); };
    for (const std::uint16_t key : {53, 123, 124, 125, 126, 36, 76, 51, 48}) EXPECT_TRUE(conflicts(key)) << key;
    EXPECT_FALSE(conflicts(44));
    EXPECT_FALSE(conflicts(49));

    store().set(K::windowCycleConfirmKeyCode(), std::uint16_t(49));
    shortcuts().setShortcut(N::windowCycleBackKey, Shortcut{50, 0});
    EXPECT_TRUE(conflicts(49)) << "the confirm key";
    EXPECT_TRUE(conflicts(50)) << "the back key";
    store().set(K::windowCycleConfirmKeyDisabled(), true);
    EXPECT_FALSE(conflicts(49)) << "no confirm key while it is switched off";
}

TEST_F(KeyboardShortcutsPageTest, TheSingleKeyRowsRecordWhatTheirConflictRulesAllow) {
    store().set(K::enableAltTabWindowSwitcher(), true);
    store().set(K::windowSwitcherSearchEnabled(), true);
    store().set(K::enableGlance(), true);
    auto shown = page();
    shown->show();
    shown->activateWindow();
    settle();
    const auto type = [&](const char* id, int key) {
        varomint::SingleKeyRecorder* recorder = nullptr;
        for (QWidget* child : shown->row(QString::fromLatin1(id))->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<varomint::SingleKeyRecorder*>(child)) recorder = found;
        ASSERT_NE(recorder, nullptr) << id;
        recorder->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        keyboard::press(*recorder, Qt::Key(key));
        settle();
    };
    const auto beeps = [&] { return sim.journal().count(QStringLiteral("application.beep")); };
    type("interactions.windowSwitcherSearchTriggerKey", Qt::Key_Return);
    EXPECT_EQ(store().get(K::windowSwitcherSearchTriggerKey()), 44) << "Return belongs to the previews";
    EXPECT_EQ(beeps(), 1);
    type("interactions.windowSwitcherSearchTriggerKey", Qt::Key_K);
    EXPECT_EQ(store().get(K::windowSwitcherSearchTriggerKey()), 40);
    type("interactions.glanceCycleKey", Qt::Key_Return);
    EXPECT_EQ(store().get(K::glanceCycleWindowsKeyCode()), 36) << "glance's key collides with nothing";
    EXPECT_EQ(beeps(), 1);
}

}  // namespace
}  // namespace settingskeyboard_test
