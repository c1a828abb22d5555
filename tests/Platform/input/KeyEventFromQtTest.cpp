#include "Platform/core/Platform.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "Platform/shortcuts/Constants.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/test/SimScope.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::KeyEvent;
using platform::kCGEventFlagsChanged;
using platform::kCGEventKeyDown;
using platform::kCGEventKeyUp;

constexpr std::uint64_t kShift = platform::kCGEventFlagMaskShift;
constexpr std::uint64_t kOption = platform::kCGEventFlagMaskAlternate;
constexpr std::uint64_t kCommand = platform::kCGEventFlagMaskCommand;
constexpr std::uint64_t kControl = platform::kCGEventFlagMaskControl;
constexpr std::uint64_t kCaps = platform::kCGEventFlagMaskAlphaShift;

struct Case {
    const char* name;
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 nativeVirtualKey;
    bool autoRepeat;
    std::vector<std::uint16_t> heldBefore;  // modifier keys down on the simulated keyboard
    std::optional<KeyEvent> expected;
};

// Qt reports a modifier key's own modifier as it is after the event, whatever state it was
// given (the platform's state is the one before), so these cases give the state before.
const std::vector<Case> kCases = {
    {"a letter with Shift is its bare key", QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, 0, false, {},
     KeyEvent{kCGEventKeyDown, 0, kShift}},
    {"a shifted symbol names the key it is on", QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 0, false, {},
     KeyEvent{kCGEventKeyDown, 18, kShift}},
    {"Backtab is Tab", QEvent::KeyRelease, Qt::Key_Backtab, Qt::ShiftModifier, 0, false, {},
     KeyEvent{kCGEventKeyUp, 48, kShift}},
    {"Backspace is Delete", QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, 0, false, {},
     KeyEvent{kCGEventKeyDown, 51, 0}},
    {"Delete is Forward Delete", QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, 0, false, {},
     KeyEvent{kCGEventKeyDown, 117, 0}},
    {"the keypad's Enter", QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, 0, false, {},
     KeyEvent{kCGEventKeyDown, 76, 0}},
    {"a keypad digit", QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 0, false, {},
     KeyEvent{kCGEventKeyDown, 87, 0}},
    {"a digit off the keypad", QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, 0, false, {},
     KeyEvent{kCGEventKeyDown, 23, 0}},
    {"Alt is Option and Meta is Command", QEvent::KeyPress, Qt::Key_F1, Qt::AltModifier | Qt::MetaModifier, 0, false,
     {}, KeyEvent{kCGEventKeyDown, 122, kOption | kCommand}},
    {"an auto-repeat", QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, 0, true, {},
     KeyEvent{kCGEventKeyDown, 124, 0, true}},
    {"a native key code is the key code", QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 40, false, {},
     KeyEvent{kCGEventKeyDown, 40, 0}},
    {"a key without a code", QEvent::KeyPress, Qt::Key_MediaPlay, Qt::NoModifier, 0, false, {}, std::nullopt},
    {"the side of a held modifier", QEvent::KeyPress, Qt::Key_K, Qt::AltModifier, 0, false, {61},
     KeyEvent{kCGEventKeyDown, 40, kOption | platform::kNXDeviceRAltKeyMask}},
    {"a held modifier Qt does not report is not held", QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, 0, false, {61},
     KeyEvent{kCGEventKeyDown, 40, 0}},
    {"the right Shift going down", QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 60, false, {},
     KeyEvent{kCGEventFlagsChanged, 60, kShift | platform::kNXDeviceRShiftKeyMask}},
    {"the right Shift going up", QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, 60, false, {60},
     KeyEvent{kCGEventFlagsChanged, 60, 0}},
    {"the right Shift going up while the left one holds Shift", QEvent::KeyRelease, Qt::Key_Shift,
     Qt::ShiftModifier, 60, false, {56, 60}, KeyEvent{kCGEventFlagsChanged, 60, kShift | platform::kNXDeviceLShiftKeyMask}},
    {"a modifier key read from Qt is the left one", QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, 0, false, {},
     KeyEvent{kCGEventFlagsChanged, 59, kControl | platform::kNXDeviceLCtlKeyMask}},
    {"a modifier key's own repeat is no repeat", QEvent::KeyPress, Qt::Key_Meta, Qt::NoModifier, 0, true, {},
     KeyEvent{kCGEventFlagsChanged, 55, kCommand | platform::kNXDeviceLCmdKeyMask}},
    {"Caps Lock going down", QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, 0, false, {},
     KeyEvent{kCGEventFlagsChanged, 57, kCaps}},
    {"Caps Lock going up changes nothing", QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier, 0, false, {},
     std::nullopt},
};

TEST(KeyEventFromQtTest, SimulatedDesktopReadsTheKeyAndTheSidesOfTheHeldModifiers) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope sim;
        for (const std::uint16_t key : c.heldBefore) sim.keyboard().pressModifier(key);
        const QKeyEvent event(c.type, c.key, c.modifiers, 0, c.nativeVirtualKey, 0, QString(), c.autoRepeat);
        EXPECT_EQ(sim.platform().input().keyEventFromQt(event), c.expected);
    }
}

}  // namespace
