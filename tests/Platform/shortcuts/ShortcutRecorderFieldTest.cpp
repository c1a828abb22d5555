#include "Platform/core/Platform.h"
#include "Platform/input/Constants.h"
#include "Platform/input/EventTap.h"
#include "Platform/input/Input.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/shortcuts/ShortcutRecorderField.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/test/SimScope.h"
#include "support/KeyEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::Shortcut;
using platform::ShortcutRecorderField;

constexpr std::uint32_t kCarbonOption = 0x800;
constexpr std::uint32_t kCarbonControl = 0x1000;
constexpr std::uint16_t kK = 40;

struct Press {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
};

class ShortcutRecorderFieldTest : public ::testing::Test {
protected:
    ShortcutRecorderFieldTest() {
        auto* layout = new QVBoxLayout(&window);
        // First in the focus chain, so the window's activation does not start a recording.
        layout->addWidget(next);
        layout->addWidget(field);
        QObject::connect(field, &ShortcutRecorderField::recorded,
                         [this](std::optional<Shortcut> shortcut) { recorded.push_back(shortcut); });
        QObject::connect(field, &ShortcutRecorderField::refused, [this](const QString& m) { refused.push_back(m); });
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    void startRecording() {
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
    }
    void press(const Press& p) {
        QKeyEvent event(QEvent::KeyPress, p.key, p.modifiers, 0, 0, 0, QString(), p.autoRepeat);
        QWidget* focused = QApplication::focusWidget();
        QApplication::sendEvent(focused ? focused : &window, &event);
    }
    int beeps() { return int(sim.journal().count(QStringLiteral("application.beep"))); }

    platform::test::SimScope sim;
    QWidget window;
    ShortcutRecorderField* field = new ShortcutRecorderField(sim.platform().shortcuts(), sim.platform().input());
    QWidget* next = new QPushButton(QStringLiteral("next"));
    std::vector<std::optional<Shortcut>> recorded;
    std::vector<QString> refused;
};

TEST_F(ShortcutRecorderFieldTest, RecordsWhileFocusedWithTheStorePausedAndTheKeyboardHeld) {
    EXPECT_EQ(field->text(), "Record Shortcut");
    startRecording();
    EXPECT_TRUE(field->isRecording());
    EXPECT_TRUE(sim.platform().shortcuts().isPaused());
    EXPECT_TRUE(sim.keyboard().isHeld());
    EXPECT_EQ(field->text(), "Press Shortcut");

    next->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(field->isRecording());
    EXPECT_FALSE(sim.platform().shortcuts().isPaused());
    EXPECT_FALSE(sim.keyboard().isHeld());
    EXPECT_TRUE(recorded.empty());

    field->setShortcut(Shortcut{kK, kCarbonOption | kCarbonControl});
    EXPECT_EQ(field->text(), QString::fromUtf8("Ctrl+Alt+K"));
}

TEST_F(ShortcutRecorderFieldTest, KeysWhileRecording) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<std::optional<Shortcut>> recorded;
        bool stillRecording;
        int beeps;
        bool focusMovedOn = false;
    };
    const std::vector<Case> cases = {
        {"a combination is offered and ends recording", {{Qt::Key_K, Qt::AltModifier}},
         {Shortcut{kK, kCarbonOption}}, false, 0},
        {"Shift alone is a modifier", {{Qt::Key_Exclam, Qt::ShiftModifier}}, {Shortcut{18, 0x200}}, false, 0},
        {"a key without modifiers is refused", {{Qt::Key_K}}, {}, true, 1},
        {"modifier keys alone record nothing", {{Qt::Key_Control}, {Qt::Key_Alt, Qt::ControlModifier}}, {}, true, 0},
        {"a held key is offered once", {{Qt::Key_K, Qt::AltModifier, true}}, {}, true, 0},
        {"Backspace clears", {{Qt::Key_Backspace}}, {std::nullopt}, false, 0},
        {"Forward Delete clears", {{Qt::Key_Delete}}, {std::nullopt}, false, 0},
        {"Escape ends without a change", {{Qt::Key_Escape}}, {}, false, 0},
        {"Tab moves the focus on", {{Qt::Key_Tab}}, {}, false, 0, true},
        {"Option-Tab is a combination", {{Qt::Key_Tab, Qt::AltModifier}}, {Shortcut{48, kCarbonOption}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorded.clear();
        const int beepsBefore = beeps();
        startRecording();
        for (const Press& p : c.presses) press(p);
        QApplication::processEvents();
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(field->isRecording(), c.stillRecording);
        EXPECT_EQ(sim.platform().shortcuts().isPaused(), c.stillRecording);
        EXPECT_EQ(beeps() - beepsBefore, c.beeps);
        EXPECT_EQ(next->hasFocus(), c.focusMovedOn);
        next->setFocus();
        QApplication::processEvents();
    }
}

TEST_F(ShortcutRecorderFieldTest, RefusesACombinationAnotherApplicationHoldsAndLetsGoOfItsTrial) {
    platform::Input& input = sim.platform().input();
    std::optional<platform::Subscription> other = input.registerHotKey(kK, kCarbonOption | kCarbonControl, {});
    ASSERT_TRUE(other);

    startRecording();
    press({Qt::Key_K, Qt::AltModifier | Qt::ControlModifier});
    EXPECT_TRUE(recorded.empty());
    EXPECT_EQ(refused, std::vector<QString>{QString::fromUtf8("Ctrl+Alt+K is already used by another application.")});
    EXPECT_EQ(beeps(), 1);
    EXPECT_TRUE(field->isRecording());

    // Another combination goes through, and the field's trial holds nothing afterwards.
    press({Qt::Key_K, Qt::AltModifier});
    EXPECT_EQ(recorded, (std::vector<std::optional<Shortcut>>{Shortcut{kK, kCarbonOption}}));
    EXPECT_TRUE(input.registerHotKey(kK, kCarbonOption, {}));
}

// The press that records a combination reaches the event taps on its own way, here after the
// field: a tap asking the store then must find it paused, or the combination just recorded would
// fire on that very press.
TEST_F(ShortcutRecorderFieldTest, TheHotKeysStayPausedUntilTheTapsHaveHadTheRecordingPress) {
    constexpr std::uint16_t kLeftOptionKey = 58;
    std::vector<bool> pausedWhenTapped;
    const std::shared_ptr<platform::EventTap> later = sim.platform().input().createTap(
        platform::TapLocation::session, platform::TapPlacement::tailAppend, platform::TapOptions::listenOnly,
        platform::eventMaskFor(platform::kCGEventKeyDown), [&](const platform::CGEventData& event) {
            if (event.keyCode == kK) pausedWhenTapped.push_back(sim.platform().shortcuts().isPaused());
            return std::optional(event);
        });
    ASSERT_TRUE(later);
    startRecording();
    sim.keyboard().pressModifier(kLeftOptionKey);
    press({Qt::Key_K, Qt::AltModifier});
    EXPECT_EQ(recorded, (std::vector<std::optional<Shortcut>>{Shortcut{kK, kCarbonOption}}));
    EXPECT_FALSE(field->isRecording());
    EXPECT_TRUE(sim.platform().shortcuts().isPaused()) << "until the taps have had the press";

    sim.keyboard().keyDown(kK);
    sim.exec().runUntilIdle();
    EXPECT_EQ(pausedWhenTapped, std::vector<bool>{true});
    EXPECT_FALSE(sim.platform().shortcuts().isPaused());
    EXPECT_FALSE(sim.keyboard().isHeld());

    // The next press is the shortcut's again.
    sim.keyboard().keyUp(kK);
    sim.keyboard().keyDown(kK);
    EXPECT_EQ(pausedWhenTapped, (std::vector<bool>{true, false}));
    sim.keyboard().releaseAllModifiers();
}

// The press that ended a recording may never reach the taps (another client took it): the hot
// keys come back on their own after a short while, on the program's clock.
TEST_F(ShortcutRecorderFieldTest, APressTheTapsNeverHaveHoldsTheHotKeysForASecondAtMost) {
    using namespace std::chrono_literals;
    constexpr std::uint16_t kLeftOptionKey = 58;
    startRecording();
    sim.keyboard().pressModifier(kLeftOptionKey);
    press({Qt::Key_K, Qt::AltModifier});
    ASSERT_EQ(recorded.size(), 1u);
    ASSERT_TRUE(sim.platform().shortcuts().isPaused());
    sim.exec().advance(999ms);
    EXPECT_TRUE(sim.platform().shortcuts().isPaused()) << "the press may still be on its way";
    sim.exec().advance(1ms);
    EXPECT_FALSE(sim.platform().shortcuts().isPaused());

    // A recording begun while an earlier pause lingers is not ended by that pause's limit.
    sim.keyboard().releaseAllModifiers();
    startRecording();
    sim.keyboard().pressModifier(kLeftOptionKey);
    press({Qt::Key_J, Qt::AltModifier});
    ASSERT_TRUE(sim.platform().shortcuts().isPaused());
    sim.exec().advance(500ms);
    startRecording();
    sim.exec().advance(2s);
    EXPECT_TRUE(field->isRecording());
    EXPECT_TRUE(sim.platform().shortcuts().isPaused());
    sim.keyboard().releaseAllModifiers();
}

// A window activated again hands its focus to its first field: a recorder there waits for the
// user (a click, Tab) rather than taking the keys typed next, the window's own shortcuts among them.
TEST(ShortcutRecorderFieldFocus, TheFocusAWindowHandsOutOnActivationStartsNoRecording) {
    platform::test::SimScope sim;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new ShortcutRecorderField(sim.platform().shortcuts(), sim.platform().input());
    layout->addWidget(field);
    layout->addWidget(new QPushButton(QStringLiteral("next")));
    std::vector<std::optional<Shortcut>> recorded;
    QObject::connect(field, &ShortcutRecorderField::recorded,
                     [&](std::optional<Shortcut> shortcut) { recorded.push_back(shortcut); });
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    field->setFocus(Qt::ActiveWindowFocusReason);  // as the activation does where the platform gives no focus
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(field->isRecording());
    EXPECT_FALSE(sim.platform().shortcuts().isPaused());
    EXPECT_FALSE(sim.keyboard().isHeld());
    const bool taken = keyboard::press(*field, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(recorded.empty());
    EXPECT_FALSE(taken) << "the key goes on to the window";

    // A click on the field, focused already, records.
    field->click();
    EXPECT_TRUE(field->isRecording());
    EXPECT_TRUE(sim.keyboard().isHeld());
    keyboard::press(*field, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(recorded, (std::vector<std::optional<Shortcut>>{Shortcut{kK, kCarbonOption}}));
}

}  // namespace
