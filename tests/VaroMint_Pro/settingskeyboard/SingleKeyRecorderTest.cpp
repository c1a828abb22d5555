#include "Corvalle/controls/ValueBinding.h"
#include "Platform/core/Platform.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/keyboard/SingleKeyRecorder.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using varomint::OptionalSingleKeyRecorder;
using varomint::SingleKeyRecorder;
using varomint::SingleKeyRecorderButton;

constexpr std::uint16_t kA = 0;
constexpr std::uint16_t kQ = 12;  // in conflict
constexpr std::uint16_t kReturn = 36;
constexpr std::uint16_t kRightShift = 60;

// A key as Qt delivers it on the simulated desktop; a modifier key carries its side as its native
// code.
struct Key {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    quint32 native = 0;
    bool autoRepeat = false;
};

Key press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {QEvent::KeyPress, key, modifiers}; }
Key repeat(int key) { return {QEvent::KeyPress, key, Qt::NoModifier, 0, true}; }
Key modifierDown(int key, quint32 native) { return {QEvent::KeyPress, key, Qt::NoModifier, native}; }
Key modifierUp(int key, Qt::KeyboardModifiers held, quint32 native) { return {QEvent::KeyRelease, key, held, native}; }

class SingleKeyRecorderTest : public ::testing::Test {
protected:
    // Puts the recorder in a window after another focusable widget, so that Tab has a place to go
    // and the window's activation starts no recording.
    void show(SingleKeyRecorderButton* recorder) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(recorder);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    void startRecording(SingleKeyRecorderButton* recorder) {
        recorder->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(recorder->isRecording());
    }
    void type(const std::vector<Key>& keys) {
        for (const Key& k : keys) {
            QKeyEvent event(k.type, k.key, k.modifiers, 0, k.native, 0, QString(), k.autoRepeat);
            QWidget* focused = QApplication::focusWidget();
            QApplication::sendEvent(focused ? focused : &window, &event);
        }
        QApplication::processEvents();
    }
    int beeps() { return int(sim.journal().count(QStringLiteral("application.beep"))); }
    bool paused() { return sim.platform().shortcuts().isPaused(); }
    static bool inConflict(std::uint16_t key) { return key == kQ; }

    platform::test::SimScope sim;
    QWidget window;
    QWidget* before = [] {
        auto* widget = new QWidget;
        widget->setFocusPolicy(Qt::StrongFocus);
        return widget;
    }();
};

TEST_F(SingleKeyRecorderTest, TheOptionalKey) {
    struct Case {
        const char* name;
        bool capturesModifierKeys;
        std::vector<Key> keys;
        std::optional<std::uint16_t> bound;
        bool stillRecording;
        int beeps = 0;
        bool focusMovedOn = false;
    };
    const std::vector<Case> cases = {
        {"a key records it", false, {press(Qt::Key_A)}, kA, false},
        {"a held key is offered once", false, {press(Qt::Key_Q), repeat(Qt::Key_Q), repeat(Qt::Key_Q)}, kReturn, true, 1},
        {"Shift-A records A", false,
         {modifierDown(Qt::Key_Shift, 56), press(Qt::Key_A, Qt::ShiftModifier)}, kA, false},
        {"the right Shift alone records nothing without capturing modifier keys", false,
         {modifierDown(Qt::Key_Shift, kRightShift), modifierUp(Qt::Key_Shift, Qt::ShiftModifier, kRightShift)}, kReturn,
         true},
        {"the right Shift is recorded as it goes down", true, {modifierDown(Qt::Key_Shift, kRightShift)}, kRightShift,
         false},
        {"the right Shift going up records nothing", true, {modifierUp(Qt::Key_Shift, Qt::ShiftModifier, kRightShift)},
         kReturn, true},
        {"Caps Lock never records", true, {press(Qt::Key_CapsLock)}, kReturn, true},
        {"Escape keeps the key", false, {press(Qt::Key_Escape)}, kReturn, false},
        {"Delete clears", false, {press(Qt::Key_Backspace)}, std::nullopt, false},
        {"Forward Delete clears", false, {press(Qt::Key_Delete)}, std::nullopt, false},
        {"a key in conflict beeps and recording goes on", false, {press(Qt::Key_Q)}, kReturn, true, 1},
        {"Tab moves the focus on and records nothing", false, {press(Qt::Key_Tab)}, kReturn, false, 0, true},
        {"a key pressed with modifiers is its bare key", false, {press(Qt::Key_A, Qt::MetaModifier)}, kA, false},
    };
    auto bound = corvalle::localValue<std::optional<std::uint16_t>>(kReturn);
    auto* recorder = new OptionalSingleKeyRecorder(bound, false, inConflict, sim.platform());
    show(recorder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bound->setValue(kReturn);
        recorder->setCapturesModifierKeys(c.capturesModifierKeys);
        const int beepsBefore = beeps();
        startRecording(recorder);
        type(c.keys);
        EXPECT_EQ(bound->value(), c.bound);
        EXPECT_EQ(recorder->isRecording(), c.stillRecording);
        EXPECT_EQ(paused(), c.stillRecording);
        EXPECT_EQ(beeps() - beepsBefore, c.beeps);
        EXPECT_EQ(before->hasFocus(), c.focusMovedOn);
        const QString shown = c.stillRecording ? QStringLiteral("Press Key")
                              : c.bound        ? varomint::singleKeyDisplayName(*c.bound)
                                               : QStringLiteral("Record Key");
        EXPECT_EQ(recorder->text(), shown);
        before->setFocus();
        QApplication::processEvents();
    }
}

TEST_F(SingleKeyRecorderTest, TheKeyWithAnEnabledFlag) {
    struct Case {
        const char* name;
        bool enabledBefore;
        std::vector<Key> keys;
        std::uint16_t key;
        bool enabled;
        bool stillRecording;
        int beeps = 0;
    };
    const std::vector<Case> cases = {
        {"a key records it and switches the flag on", false, {press(Qt::Key_A)}, kA, true, false},
        {"Delete switches the flag off and keeps the key", true, {press(Qt::Key_Backspace)}, kReturn, false, false},
        {"Escape keeps the key and the flag", false, {press(Qt::Key_Escape)}, kReturn, false, false},
        {"a key in conflict changes nothing", false, {press(Qt::Key_Q)}, kReturn, false, true, 1},
    };
    auto key = corvalle::localValue<std::uint16_t>(kReturn);
    auto enabled = corvalle::localValue<bool>(false);
    auto* recorder = new SingleKeyRecorder(key, enabled, inConflict, sim.platform());
    show(recorder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        key->setValue(kReturn);
        enabled->setValue(c.enabledBefore);
        const int beepsBefore = beeps();
        startRecording(recorder);
        type(c.keys);
        EXPECT_EQ(key->value(), c.key);
        EXPECT_EQ(enabled->value(), c.enabled);
        EXPECT_EQ(recorder->isRecording(), c.stillRecording);
        EXPECT_EQ(beeps() - beepsBefore, c.beeps);
        // The key shows also while its flag is off.
        EXPECT_EQ(recorder->text(), c.stillRecording ? QStringLiteral("Press Key") : varomint::singleKeyDisplayName(c.key));
        before->setFocus();
        QApplication::processEvents();
    }
}

TEST_F(SingleKeyRecorderTest, AClickStartsRecordingAndAnotherKeepsItGoing) {
    auto bound = corvalle::localValue<std::optional<std::uint16_t>>(std::nullopt);
    auto* recorder = new OptionalSingleKeyRecorder(bound, false, inConflict, sim.platform());
    show(recorder);
    EXPECT_EQ(recorder->text(), "Record Key");
    const auto click = [&] {
        const QPointF at(recorder->width() / 2.0, recorder->height() / 2.0);
        pointer::click(*recorder, at);
        QApplication::processEvents();
    };
    click();
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_TRUE(paused());
    click();
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_EQ(recorder->text(), "Press Key");

    // Losing the focus ends it and records nothing.
    before->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_FALSE(paused());
    EXPECT_EQ(bound->value(), std::nullopt);

    // A write elsewhere shows at once.
    bound->setValue(kRightShift);
    EXPECT_EQ(recorder->text(), QString::fromUtf8("Shift"));
}

TEST(SingleKeyDisplayNameTest, ModifierKeysShowOneNameForBothSidesAndOtherKeysTheStoresText) {
    const struct {
        std::uint16_t keyCode;
        const char* shown;
    } cases[] = {{54, "Super"}, {55, "Super"}, {56, "Shift"}, {60, "Shift"},
                 {58, "Alt"},   {61, "Alt"},   {59, "Ctrl"},  {62, "Ctrl"}};
    for (const auto& c : cases) EXPECT_EQ(varomint::singleKeyDisplayName(c.keyCode), QString::fromUtf8(c.shown)) << c.keyCode;
    for (const std::uint16_t keyCode : {std::uint16_t(0), std::uint16_t(36), std::uint16_t(57), std::uint16_t(122)})
        EXPECT_EQ(varomint::singleKeyDisplayName(keyCode), platform::ShortcutStore::displayText({keyCode, 0})) << keyCode;
}

}  // namespace
