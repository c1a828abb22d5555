#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/input/Input.h"
#include "Platform/shortcuts/ShortcutRecorderField.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutStatusBadge.h"
#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutRecorder.h"
#include "VaroMint_Pro/settingspages/keyboard/SingleKeyRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace settingskeyboard_test {
namespace {

using platform::Shortcut;
using varomint::InitializerShortcutDefinition;
using varomint::KeyboardInitializerModifier;
using varomint::ResettableKeyboardShortcutKind;
using varomint::ResettableKeyboardShortcutRecorder;
namespace K = varomint::SettingsKeys;

constexpr std::uint32_t kCmd = 0x100;
constexpr std::uint32_t kOption = 0x800;
constexpr std::uint32_t kControl = 0x1000;
constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kK = 40;
constexpr std::uint16_t kReturn = 36;

const QString kGenericDisabledHelp = "This shortcut is disabled. Reset it to restore the default keybind.";

class ShortcutRecorderTest : public ::testing::Test {
public:
    ShortcutRecorderTest() { fresh(); }

    // A new simulated desktop with the program's shortcut names.
    void fresh() {
        window.reset();
        sim.reset();
        sim = std::make_unique<platform::test::SimScope>();
        varomint::ShortcutNames::registerAll(store());
    }

    platform::ShortcutStore& store() { return sim->platform().shortcuts(); }
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    void settle() { sim->exec().runUntilIdle(); }

    // In a window after another focusable widget, so that the window's activation starts no
    // recording.
    ResettableKeyboardShortcutRecorder& shown(ResettableKeyboardShortcutKind kind) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        auto* before = new QWidget;
        before->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(before);
        recorder = new ResettableKeyboardShortcutRecorder(kind, sim->platform());
        layout->addWidget(recorder);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        settle();
        return *recorder;
    }
    QString badge() const { return recorder->statusBadge() ? recorder->statusBadge()->title() : QString(); }
    QString badgeHelp() const { return recorder->statusBadge() ? recorder->statusBadge()->toolTip() : QString(); }
    bool resetShown() const { return !recorder->resetButton()->isHidden(); }
    void pressReset() {
        recorder->resetButton()->click();
        settle();
    }
    // A key pressed into the recorder's field while it records, as the simulated keyboard
    // delivers it: its key code travels as the native virtual key.
    void press(std::uint16_t keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int qtKey = Qt::Key_unknown) {
        recorder->field()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, 0, keyCode, 0);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        QApplication::processEvents();
        settle();
    }
    QString fieldText() const { return static_cast<QAbstractButton*>(recorder->field())->text(); }

    std::unique_ptr<platform::test::SimScope> sim;
    std::unique_ptr<QWidget> window;
    ResettableKeyboardShortcutRecorder* recorder = nullptr;
};

TEST_F(ShortcutRecorderTest, BadgeAndResetButtonOfEachKindAsShown) {
    const auto navigator = ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::previewNavigator);
    const struct {
        const char* what;
        ResettableKeyboardShortcutKind kind;
        std::function<void(ShortcutRecorderTest&)> setup;
        QString badge;
        QString badgeHelp;
        bool reset;
    } cases[]{
        {"an initializer shortcut at its default", navigator, {}, "", "", false},
        {"an initializer shortcut of its own", navigator,
         [&](ShortcutRecorderTest& t) {
             navigator.store({t.defaults(), t.store(), {}}, Shortcut{13, kCmd});
         },
         "Overridden",
         "This shortcut uses its own initializer key and will not follow the global Initializer Key until they match "
         "again.",
         true},
        {"a cleared overridden shortcut is disabled, not overridden", navigator,
         [&](ShortcutRecorderTest& t) {
             navigator.store({t.defaults(), t.store(), {}}, Shortcut{13, kCmd});
             navigator.store({t.defaults(), t.store(), {}}, std::nullopt);
         },
         "Disabled", kGenericDisabledHelp, true},
        {"the current-app switcher, empty by default",
         ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::currentAppAltTabWindowSwitcher),
         {},
         "Disabled",
         kGenericDisabledHelp,
         false},
        {"no back key",
         ResettableKeyboardShortcutKind::backKey(),
         {},
         "Disabled",
         "Record a key or modifier to cycle backward. Until one is set, Shift with the switcher key cycles backward.",
         false},
        {"a switched-off confirm key", ResettableKeyboardShortcutKind::confirmKey(),
         [](ShortcutRecorderTest& t) { t.defaults().set(K::windowCycleConfirmKeyDisabled(), true); }, "Disabled",
         kGenericDisabledHelp, true},
        {"an empty direct profile shortcut",
         ResettableKeyboardShortcutKind::directProfile("work"),
         {},
         "Disabled",
         "Record a shortcut to enable this direct profile switch, or remove this row.",
         false},
        {"the drawer shortcut, filled in when shown",
         ResettableKeyboardShortcutKind::controlPanelDrawer(),
         {},
         "",
         "",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.setup) c.setup(*this);
        shown(c.kind);
        EXPECT_EQ(badge(), c.badge);
        EXPECT_EQ(badgeHelp(), c.badgeHelp);
        EXPECT_EQ(resetShown(), c.reset);
    }
}

TEST_F(ShortcutRecorderTest, ABackKeyIsRecordedAsAModifierKeyAndClearedByItsResetButton) {
    shown(ResettableKeyboardShortcutKind::backKey());
    press(61, Qt::NoModifier, Qt::Key_Alt);
    press(58, Qt::NoModifier, Qt::Key_Alt);
    EXPECT_EQ(store().shortcut("windowCycleBackKey"), std::nullopt) << "Option starts the initializer shortcuts";

    press(60, Qt::NoModifier, Qt::Key_Shift);
    EXPECT_EQ(store().shortcut("windowCycleBackKey"), (Shortcut{60, 0}));
    EXPECT_EQ(fieldText(), QStringLiteral("Shift"));
    EXPECT_EQ(badge(), "");
    ASSERT_TRUE(resetShown());
    EXPECT_EQ(recorder->resetButton()->toolTip(), "Clear shortcut");

    pressReset();
    EXPECT_EQ(store().shortcut("windowCycleBackKey"), std::nullopt);
    EXPECT_EQ(badge(), "Disabled");
    EXPECT_FALSE(resetShown());
}

TEST_F(ShortcutRecorderTest, AClearedConfirmKeyComesBackAsReturnOnReset) {
    shown(ResettableKeyboardShortcutKind::confirmKey());
    press(51);
    EXPECT_TRUE(defaults().get(K::windowCycleConfirmKeyDisabled()));
    EXPECT_EQ(fieldText(), "Record Key");
    EXPECT_EQ(badge(), "Disabled");
    ASSERT_TRUE(resetShown());
    EXPECT_EQ(recorder->resetButton()->toolTip(), "Reset to default");

    pressReset();
    EXPECT_EQ(store().shortcut("windowCycleConfirmKey"), (Shortcut{kReturn, 0}));
    EXPECT_EQ(recorder->currentShortcut(), (Shortcut{kReturn, 0}));
    EXPECT_EQ(fieldText(), varomint::singleKeyDisplayName(kReturn));
    EXPECT_EQ(badge(), "");
    EXPECT_FALSE(resetShown());
}

TEST_F(ShortcutRecorderTest, ChangingTheInitializerResyncsTheShownShortcutsThatFollowIt) {
    shown(ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::altTabWindowSwitcher));
    auto* following = new ResettableKeyboardShortcutRecorder(
        ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::previewNavigator), sim->platform());
    window->layout()->addWidget(following);
    settle();
    press(kTab, Qt::ControlModifier, Qt::Key_Tab);
    EXPECT_EQ(recorder->currentShortcut(), (Shortcut{kTab, kControl}));
    EXPECT_EQ(badge(), "Overridden");

    defaults().set(K::keyboardInitializerModifier(), KeyboardInitializerModifier::command);
    settle();
    EXPECT_EQ(following->currentShortcut(), (Shortcut{13, kCmd}));
    EXPECT_EQ(recorder->currentShortcut(), (Shortcut{kTab, kControl}));
    EXPECT_EQ(badge(), "Overridden");

    pressReset();
    EXPECT_EQ(recorder->currentShortcut(), (Shortcut{kTab, kCmd}));
    EXPECT_EQ(badge(), "");
    EXPECT_FALSE(resetShown());
}

TEST_F(ShortcutRecorderTest, ACombinationAnotherApplicationHoldsIsRefusedWithItsMessageAndNotStored) {
    std::optional<platform::Subscription> held = sim->platform().input().registerHotKey(kK, kControl | kOption, [] {});
    ASSERT_TRUE(held) << "the other application holds Control-Option-K";
    shown(ResettableKeyboardShortcutKind::hideActiveWindow());
    press(kK, Qt::ControlModifier | Qt::AltModifier, Qt::Key_K);
    EXPECT_EQ(store().shortcut("hideActiveWindow"), std::nullopt);
    EXPECT_EQ(recorder->currentShortcut(), std::nullopt);
    ASSERT_TRUE(recorder->refusalMessage());
    EXPECT_FALSE(recorder->refusalMessage()->isEmpty());
    EXPECT_EQ(badge(), "Disabled");

    press(kK, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K);
    EXPECT_EQ(store().shortcut("hideActiveWindow"), (Shortcut{kK, kControl | 0x200}));
    EXPECT_EQ(recorder->refusalMessage(), std::nullopt) << "a recording clears the message";
    EXPECT_TRUE(resetShown());
}

}  // namespace
}  // namespace settingskeyboard_test
