#include "X11Fixture.h"
#include "fixtures/x11/KeyRecorder.h"

#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "Platform/shortcuts/Constants.h"
#include "Platform/x11/X11Keyboard.h"
#include "Platform/x11/XcbReply.h"

#include <QCoreApplication>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QWindow>

#include <xcb/xcb.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace varomint::test {
namespace {

using platform::CGEventData;
using platform::kCGEventFlagMaskAlternate;
using platform::kCGEventFlagMaskControl;
using platform::kCGEventFlagMaskShift;
using platform::kCGEventFlagsChanged;
using platform::kCGEventKeyDown;
using platform::kCGEventKeyUp;

constexpr std::uint16_t kGrave = 50, kK = 40, kA = 0, kLeftOption = 58;
constexpr std::uint64_t kLeftOptionFlags = kCGEventFlagMaskAlternate | platform::kNXDeviceLAltKeyMask;

// A second client of the same X server, with a keyboard of its own.
struct X11OtherClient {
    X11OtherClient(const QString& display, platform::Executor& executor) {
        auto opened = platform::x11::X11Session::open(display);
        EXPECT_TRUE(opened) << qPrintable(opened.error());
        if (opened) {
            session = *opened;
            keyboard = std::make_unique<platform::x11::X11Keyboard>(session, executor, nullptr);
        }
    }
    std::shared_ptr<platform::x11::X11Session> session;
    std::unique_ptr<platform::x11::X11Keyboard> keyboard;
};

// A client that holds the server (XGrabServer) while it lives: the server serves no other
// client meanwhile.
class ServerHolder {
public:
    explicit ServerHolder(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        xcb_grab_server(c_);
        holds_ = bool(platform::x11::xcbReply(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)));
    }
    ~ServerHolder() { xcb_disconnect(c_); }
    ServerHolder(const ServerHolder&) = delete;
    ServerHolder& operator=(const ServerHolder&) = delete;
    bool holds() const { return holds_; }

private:
    xcb_connection_t* c_;
    bool holds_ = false;
};

// Real keys typed into the X server (xdotool's XTest device), seen by the X11 keyboard.
class X11KeyboardTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        if (HasFatalFailure()) return;
        tap = areas.input->createTap(platform::TapLocation::session, platform::TapPlacement::headInsert,
                                        platform::TapOptions::defaultTap,
                                        platform::eventMaskFor(kCGEventKeyDown) | platform::eventMaskFor(kCGEventKeyUp) |
                                            platform::eventMaskFor(kCGEventFlagsChanged),
                                        [this](const CGEventData& e) -> std::optional<CGEventData> {
                                            seen.push_back(e);
                                            return e;
                                        });
        ASSERT_TRUE(tap) << "XInput 2 raw events are there under Xvfb";
    }
    void TearDown() override {
        if (tap) tap->invalidate();
        X11Fixture::TearDown();
    }

    bool type(const QStringList& arguments) { return x.xdotool(arguments); }
    // Waits until the tap has seen a key down of `keyCode`.
    bool sawKeyDown(std::uint16_t keyCode) {
        return pumpUntil([&] {
            return std::ranges::any_of(seen, [&](const CGEventData& e) { return e.type == kCGEventKeyDown && e.keyCode == keyCode; });
        });
    }
    int keyDowns(std::uint16_t keyCode) const {
        return int(std::ranges::count_if(seen, [&](const CGEventData& e) { return e.type == kCGEventKeyDown && e.keyCode == keyCode; }));
    }

    std::shared_ptr<platform::EventTap> tap;
    std::vector<CGEventData> seen;
};

TEST_F(X11KeyboardTest, TapsSeeKeysAndModifierChangesWithTheirSideEvenWhileAnotherClientGrabs) {
    // Another client holds Option-` : its grab takes the keyboard while ` is down, and raw
    // events still reach our taps.
    X11OtherClient other(x.display(), *executor);
    int otherPressed = 0;
    auto held = other.keyboard->registerHotKey(kGrave, platform::kCarbonOptionKey, [&] { ++otherPressed; });
    ASSERT_TRUE(held);

    ASSERT_TRUE(type({"keydown", "Alt_L", "key", "grave", "keyup", "Alt_L", "key", "a"}));
    ASSERT_TRUE(sawKeyDown(kA));
    EXPECT_EQ(otherPressed, 1);
    const std::vector<CGEventData> expected{
        {kCGEventFlagsChanged, kLeftOption, kLeftOptionFlags, false, true},
        {kCGEventKeyDown, kGrave, kLeftOptionFlags, false, true},
        {kCGEventKeyUp, kGrave, kLeftOptionFlags, false, true},
        {kCGEventFlagsChanged, kLeftOption, 0, false, true},
        {kCGEventKeyDown, kA, 0, false, true},
    };
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + qsizetype(std::min(seen.size(), expected.size()))), expected)
        << "xdotool's extra release of Alt is no second change";
    const auto converted = areas.input->eventFromCGEvent(seen[1]);
    ASSERT_TRUE(converted);
    EXPECT_EQ(*converted, (platform::KeyEvent{kCGEventKeyDown, kGrave, kLeftOptionFlags, false}));

    // The flags held now come from the server, left and right apart.
    ASSERT_TRUE(type({"keydown", "Super_L"}));
    EXPECT_EQ(areas.input->currentModifierFlags(), platform::kCGEventFlagMaskCommand | platform::kNXDeviceLCmdKeyMask);
    ASSERT_TRUE(type({"keydown", "Alt_R"}));
    EXPECT_TRUE(areas.input->currentModifierFlags() & platform::kNXDeviceRAltKeyMask);
    ASSERT_TRUE(type({"keyup", "Alt_R", "keyup", "Super_L"}));
    EXPECT_EQ(areas.input->currentModifierFlags(), 0u);
    ASSERT_TRUE(pumpUntil([&] { return seen.back().type == kCGEventFlagsChanged && seen.back().flags == 0; }));
    EXPECT_TRUE(std::ranges::any_of(seen, [](const CGEventData& e) {
        return e.type == kCGEventFlagsChanged && e.keyCode == 55 && e.flags == (platform::kCGEventFlagMaskCommand | platform::kNXDeviceLCmdKeyMask);
    }));

    // A switched-off tap sees nothing; a tap made later sees only what comes after it.
    seen.clear();
    tap->setEnabled(false);
    ASSERT_TRUE(type({"key", "a"}));
    std::vector<CGEventData> second;
    auto later = areas.input->createTap(platform::TapLocation::session, platform::TapPlacement::tailAppend,
                                           platform::TapOptions::listenOnly, platform::eventMaskFor(kCGEventKeyDown),
                                           [&](const CGEventData& e) -> std::optional<CGEventData> {
                                               second.push_back(e);
                                               return e;
                                           });
    ASSERT_TRUE(later);
    ASSERT_TRUE(type({"key", "k"}));
    ASSERT_TRUE(pumpUntil([&] { return !second.empty(); }));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(second.front().keyCode, kK);
}

TEST_F(X11KeyboardTest, AHotKeyFiresWhateverTheLocksReachesNoTapAndIsReleasedOnCancel) {
    int pressed = 0;
    auto hotKey = areas.input->registerHotKey(kK, platform::kCarbonControlKey | platform::kCarbonOptionKey,
                                                 [&] { ++pressed; });
    ASSERT_TRUE(hotKey);
    EXPECT_FALSE(areas.input->registerHotKey(kK, platform::kCarbonControlKey | platform::kCarbonOptionKey, [] {}))
        << "the combination is ours already";

    const QList<QStringList> withLocks{{}, {"Num_Lock"}, {"Caps_Lock"}, {"Num_Lock", "Caps_Lock"}};
    for (const QStringList& locks : withLocks) {
        const int before = pressed;
        for (const QString& lock : locks) ASSERT_TRUE(type({"key", lock}));
        ASSERT_TRUE(type({"key", "ctrl+alt+k"}));
        EXPECT_TRUE(pumpUntil([&] { return pressed == before + 1; })) << qPrintable(locks.join('+'));
        for (const QString& lock : locks) ASSERT_TRUE(type({"key", lock}));
    }
    // Plain K is no hot key; the tap sees it, and never the hot key's presses.
    ASSERT_TRUE(type({"key", "k"}));
    ASSERT_TRUE(sawKeyDown(kK));
    EXPECT_EQ(keyDowns(kK), 1);
    EXPECT_EQ(pressed, 4);

    hotKey->cancel();
    ASSERT_TRUE(type({"key", "ctrl+alt+k"}));
    ASSERT_TRUE(pumpUntil([&] { return keyDowns(kK) == 2; })) << "ungrabbed: the press is an ordinary key again";
    EXPECT_EQ(pressed, 4);
    EXPECT_TRUE(areas.input->registerHotKey(kK, platform::kCarbonControlKey | platform::kCarbonOptionKey, [] {}))
        << "free to register again";
}

TEST_F(X11KeyboardTest, AComboAnotherClientHoldsIsRefusedAndReported) {
    constexpr std::uint32_t kControlOption = platform::kCarbonControlKey | platform::kCarbonOptionKey;
    X11OtherClient other(x.display(), *executor);
    auto held = other.keyboard->registerHotKey(kK, kControlOption, [] {});
    ASSERT_TRUE(held);
    EXPECT_FALSE(areas.input->registerHotKey(kK, kControlOption, [] {}));
    ASSERT_TRUE(pumpUntil([&] { return !log.lines().isEmpty(); }));
    EXPECT_TRUE(log.lines().last().contains("another program holds")) << qPrintable(log.lines().last());
    EXPECT_FALSE(areas.input->registerHotKey(110, 0, [] {})) << "no X key for that code";
    EXPECT_TRUE(log.lines().last().contains("no equivalent on X11")) << qPrintable(log.lines().last());

    // Cancelling returns only once the server has let the key go: while a third client holds
    // the server, the other client's cancel() waits.
    std::future<void> cancelled;
    {
        ServerHolder holder(x.display());
        ASSERT_TRUE(holder.holds());
        cancelled = std::async(std::launch::async, [&] { held->cancel(); });
        EXPECT_TRUE(cancelled.wait_for(300ms) == std::future_status::timeout) << "returned before the server saw the ungrab";
    }
    cancelled.wait();

    // Nothing half-grabbed is left behind: once the other client lets go, the combination is ours.
    int pressed = 0;
    auto ours = areas.input->registerHotKey(kK, kControlOption, [&] { ++pressed; });
    ASSERT_TRUE(ours);
    ASSERT_TRUE(type({"key", "ctrl+alt+k"}));
    EXPECT_TRUE(pumpUntil([&] { return pressed == 1; }));
}

TEST_F(X11KeyboardTest, AClaimedPressReachesTheFocusedClientUnlessATapDropsIt) {
    QTemporaryDir folder;
    KeyRecorder recorder(x, folder.filePath(QStringLiteral("keys")));
    const auto window = windowOf(recorder.process());
    ASSERT_TRUE(window) << "xev is installed";
    ASSERT_TRUE(waitFor([&] { return clients().activeWindow() == window->id; }));

    constexpr std::uint16_t kG = 5, kTab = 48, kB = 11;
    // Option-G is taken, Option-K let through; Option-Tab takes the whole keyboard, as a
    // session does.
    std::optional<platform::Subscription> hold;
    // After the fixture's tap, which records everything.
    auto dropping = areas.input->createTap(
        platform::TapLocation::session, platform::TapPlacement::tailAppend, platform::TapOptions::defaultTap,
        platform::eventMaskFor(kCGEventKeyDown), [&](const CGEventData& e) -> std::optional<CGEventData> {
            if (!(e.flags & kCGEventFlagMaskAlternate)) return e;
            if (e.keyCode == kTab && !hold) hold = areas.input->holdKeyboard();
            if (e.keyCode == kG || e.keyCode == kTab) return std::nullopt;
            return e;
        });
    ASSERT_TRUE(dropping);
    platform::Subscription claim = areas.input->claimKeys(
        {{kG, platform::kCarbonOptionKey}, {kK, platform::kCarbonOptionKey}, {kTab, platform::kCarbonOptionKey}});

    ASSERT_TRUE(type({"keydown", "Alt_L", "key", "g", "key", "k", "keyup", "Alt_L", "key", "a"}));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got("KeyRelease", "a"); })) << recorder.output().constData();
    EXPECT_FALSE(recorder.gotAny("g")) << "a dropped press and its release reach no client";
    EXPECT_TRUE(recorder.got("KeyPress", "k") && recorder.got("KeyRelease", "k")) << "a press no tap drops goes on";
    EXPECT_EQ(keyDowns(kG), 1) << "the taps still see the claimed press";

    ASSERT_TRUE(type({"keydown", "Alt_L", "key", "Tab", "key", "b", "keyup", "Alt_L"}));
    ASSERT_TRUE(pumpUntil([&] { return keyDowns(kB) == 1; }));
    ASSERT_TRUE(hold && *hold) << "a hold taken for a claimed press gets the keyboard";
    hold->cancel();
    // The hold lets go on the main queue: once this runs, it has.
    bool released = false;
    executor->main().post([&] { released = true; });
    ASSERT_TRUE(pumpUntil([&] { return released; }));
    ASSERT_TRUE(type({"key", "c"}));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got("KeyRelease", "c"); })) << recorder.output().constData();
    EXPECT_FALSE(recorder.gotAny("Tab")) << "neither the press nor its release";
    EXPECT_FALSE(recorder.gotAny("b")) << "nor what was typed while the hold was being taken";

    // Without the claim the client gets what the taps drop, as before.
    claim.cancel();
    ASSERT_TRUE(type({"key", "alt+g"}));
    EXPECT_TRUE(pumpUntil([&] { return recorder.got("KeyRelease", "g"); })) << recorder.output().constData();
}

// A main thread held up past the deadline does not keep the keyboard waiting, and the claimed
// press it judges late reaches no client: a key the program acts on late must not have gone on.
TEST_F(X11KeyboardTest, AClaimedPressJudgedLateIsTakenAndTheKeyboardGoesOn) {
    QTemporaryDir folder;
    KeyRecorder recorder(x, folder.filePath(QStringLiteral("keys")));
    const auto window = windowOf(recorder.process());
    ASSERT_TRUE(window) << "xev is installed";
    ASSERT_TRUE(waitFor([&] { return clients().activeWindow() == window->id; }));

    constexpr std::uint16_t kG = 5;
    bool heldUp = false;
    auto dropping = areas.input->createTap(
        platform::TapLocation::session, platform::TapPlacement::tailAppend, platform::TapOptions::defaultTap,
        platform::eventMaskFor(kCGEventKeyDown), [&](const CGEventData& e) -> std::optional<CGEventData> {
            if (e.keyCode != kG || !(e.flags & kCGEventFlagMaskAlternate)) return e;
            if (!heldUp) {
                heldUp = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the main thread is busy elsewhere
            }
            return std::nullopt;
        });
    ASSERT_TRUE(dropping);
    platform::Subscription claim = areas.input->claimKeys({{kG, platform::kCarbonOptionKey}});

    ASSERT_TRUE(type({"key", "alt+g", "key", "a"}));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got("KeyRelease", "a"); })) << recorder.output().constData();
    EXPECT_TRUE(heldUp);
    EXPECT_FALSE(recorder.gotAny("g")) << "the press the taps dropped late reached the client";
    claim.cancel();
}

// The server's key mapping, read and changed through a connection of the test's own.
class KeyMapping {
public:
    explicit KeyMapping(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {}
    ~KeyMapping() { xcb_disconnect(c_); }
    KeyMapping(const KeyMapping&) = delete;
    KeyMapping& operator=(const KeyMapping&) = delete;

    // The first key code whose first keysym is `keysym`, or (for XCB_NO_SYMBOL) that has none.
    std::optional<xcb_keycode_t> keycodeOf(xcb_keysym_t keysym) const {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const auto reply = platform::x11::xcbReply(xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, quint8(count)), nullptr));
        if (!reply) return std::nullopt;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
        const int perKey = reply->keysyms_per_keycode;
        for (int i = 0; i < count; ++i) {
            const bool match = keysym == XCB_NO_SYMBOL
                                   ? std::all_of(syms + i * perKey, syms + (i + 1) * perKey, [](xcb_keysym_t k) { return k == XCB_NO_SYMBOL; })
                                   : syms[i * perKey] == keysym;
            if (match) return xcb_keycode_t(setup->min_keycode + i);
        }
        return std::nullopt;
    }
    bool set(xcb_keycode_t keycode, xcb_keysym_t lower, xcb_keysym_t upper) {
        const xcb_keysym_t syms[] = {lower, upper};
        return !platform::x11::xcbReply(
            xcb_request_check(c_, xcb_change_keyboard_mapping_checked(c_, 1, keycode, 2, syms)));
    }

private:
    xcb_connection_t* c_;
};

TEST_F(X11KeyboardTest, AClaimTakesWhatItCanOnTheKeysOfTheMappingInForceNow) {
    QTemporaryDir folder;
    KeyRecorder recorder(x, folder.filePath(QStringLiteral("keys")));
    const auto window = windowOf(recorder.process());
    ASSERT_TRUE(window) << "xev is installed";
    ASSERT_TRUE(waitFor([&] { return clients().activeWindow() == window->id; }));

    constexpr std::uint16_t kG = 5, kB = 11, kC = 8;
    constexpr std::uint32_t kOption = platform::kCarbonOptionKey;
    // Every Option press is dropped, so a claimed one reaches no client.
    auto dropping = areas.input->createTap(
        platform::TapLocation::session, platform::TapPlacement::tailAppend, platform::TapOptions::defaultTap,
        platform::eventMaskFor(kCGEventKeyDown), [](const CGEventData& e) -> std::optional<CGEventData> {
            if (e.flags & kCGEventFlagMaskAlternate) return std::nullopt;
            return e;
        });
    ASSERT_TRUE(dropping);

    // Another program holds Option-K: the combinations before and after it in the claim are ours.
    X11OtherClient other(x.display(), *executor);
    int otherPressed = 0;
    auto held = other.keyboard->registerHotKey(kK, kOption, [&] { ++otherPressed; });
    ASSERT_TRUE(held);
    platform::Subscription claim = areas.input->claimKeys({{kG, kOption}, {kK, kOption}, {kB, kOption}});
    ASSERT_TRUE(type({"key", "alt+g", "key", "alt+k", "key", "alt+b", "key", "c"}));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got("KeyRelease", "c"); })) << recorder.output().constData();
    // The taps have seen every key typed so far once they see the last.
    ASSERT_TRUE(pumpUntil([&] { return keyDowns(kC) == 1; }));
    EXPECT_FALSE(recorder.gotAny("g"));
    EXPECT_FALSE(recorder.gotAny("b")) << "a combination after a refused one is claimed too";
    EXPECT_TRUE(pumpUntil([&] { return otherPressed == 1; })) << "the combination another program holds stays its own";
    claim.cancel();

    // G moves to a key code of its own. Once the keyboard has seen the change (the taps see G
    // typed on the new key), a claim takes the new key.
    KeyMapping mapping(x.display());
    const std::optional<xcb_keycode_t> oldG = mapping.keycodeOf(XK_g);
    const std::optional<xcb_keycode_t> spare = mapping.keycodeOf(XCB_NO_SYMBOL);
    ASSERT_TRUE(oldG && spare);
    ASSERT_TRUE(mapping.set(*spare, XK_g, XK_G));
    ASSERT_TRUE(mapping.set(*oldG, XCB_NO_SYMBOL, XCB_NO_SYMBOL));
    const int gDowns = keyDowns(kG);
    ASSERT_TRUE(type({"key", "g"}));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got("KeyRelease", "g"); })) << "xev reads the new key as G";
    ASSERT_TRUE(pumpUntil([&] { return keyDowns(kG) > gDowns; })) << "the taps read the new key as G";

    claim = areas.input->claimKeys({{kG, kOption}});
    ASSERT_TRUE(type({"key", "alt+g", "key", "b"}));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got("KeyRelease", "b"); })) << recorder.output().constData();
    EXPECT_EQ(recorder.output().count(", g),"), 2)
        << "only the plain G's press and release reach the client; Option-G on its new key is claimed\n"
        << recorder.output().constData();
}

// A touchpad pinch over one of our windows (XInput 2.4, which Qt turns into native gesture
// events) reaches the taps that ask for gestures as a magnification gesture, and no other tap.
TEST_F(X11KeyboardTest, APinchOverOurWindowReachesGestureTapsAsAMagnification) {
    std::vector<CGEventData> gestures;
    auto gestureTap = areas.input->createTap(platform::TapLocation::hid, platform::TapPlacement::headInsert,
                                             platform::TapOptions::listenOnly, platform::eventMaskFor(platform::kCGEventGesture),
                                             [&](const CGEventData& e) -> std::optional<CGEventData> {
                                                 gestures.push_back(e);
                                                 return e;
                                             });
    ASSERT_TRUE(gestureTap);
    QWindow window;
    window.resize(100, 100);
    const auto send = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, QPointF(50, 50), QPointF(50, 50),
                                  QPointF(50, 50), value, QPointF());
        QCoreApplication::sendEvent(&window, &event);
    };
    send(Qt::BeginNativeGesture, 0);
    send(Qt::ZoomNativeGesture, -0.125);
    send(Qt::RotateNativeGesture, 15);
    send(Qt::EndNativeGesture, 0);

    const auto magnification = [](std::int64_t phase, double step) {
        CGEventData e;
        e.type = platform::kCGEventGesture;
        e.gestureType = 8;
        e.gesturePhase = phase;
        e.magnification = step;
        return e;
    };
    EXPECT_EQ(gestures, (std::vector{magnification(1, 0), magnification(4, -0.125), magnification(8, 0)}))
        << "began, changed by the step, ended; a rotation has no counterpart";
    EXPECT_TRUE(seen.empty()) << "the key tap does not ask for gestures";
    gestureTap->invalidate();
    send(Qt::BeginNativeGesture, 0);
    EXPECT_EQ(gestures.size(), 3U) << "an invalidated tap hears nothing more";
}

class X11PointerTest : public X11Fixture {};

TEST_F(X11PointerTest, ThePointerIsWhereTheServerHasItAndGlobalMonitorsSeeItsButtons) {
    using platform::NSEventData;
    // Clicks land on a client of the test (openbox opens menus for clicks on the root window).
    ASSERT_TRUE(windowOf(x.startTestWindow("Target", "#336699", {200, 100, 400, 300})));
    ASSERT_TRUE(x.xdotool({"mousemove", "300", "200"}));
    EXPECT_EQ(areas.input->mouseLocation(), QPointF(300, 1200 - 200)) << "bottom-left origin on a 1600×1200 screen";

    std::vector<NSEventData> events;
    auto monitor = areas.input->addGlobalMonitor(platform::kMouseButtonEventMask,
                                                 [&](const NSEventData& e) { events.push_back(e); });
    ASSERT_TRUE(monitor);
    ASSERT_TRUE(x.xdotool({"mousedown", "1"}));
    EXPECT_EQ(areas.input->pressedMouseButtons(), platform::kPrimaryMouseButton);
    ASSERT_TRUE(x.xdotool({"mouseup", "1", "mousedown", "3"}));
    EXPECT_EQ(areas.input->pressedMouseButtons(), platform::kSecondaryMouseButton);
    ASSERT_TRUE(x.xdotool({"mouseup", "3", "click", "4"}));
    EXPECT_EQ(areas.input->pressedMouseButtons(), 0u);
    ASSERT_TRUE(pumpUntil([&] { return events.size() >= 4; }));
    const QList<std::pair<quint32, qint64>> expected{{platform::kNSEventTypeLeftMouseDown, 0},
                                                    {platform::kNSEventTypeLeftMouseUp, 0},
                                                    {platform::kNSEventTypeRightMouseDown, 1},
                                                    {platform::kNSEventTypeRightMouseUp, 1}};
    ASSERT_EQ(events.size(), 4u) << "the wheel (button 4) is no button press";
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].first) << i;
        EXPECT_EQ(events[i].buttonNumber, expected[i].second) << i;
        EXPECT_EQ(events[i].locationInScreen, QPointF(300, 1000)) << i;
        EXPECT_EQ(events[i].windowNumber, 0u) << "another application's";
    }
}

// The drag monitor (left drags and releases, mask 68) hears another client's drag and nothing
// else, until it is cancelled.
TEST_F(X11PointerTest, AGlobalDragMonitorHearsLeftDragsAndTheReleaseUntilCancelled) {
    using platform::NSEventData;
    ASSERT_TRUE(windowOf(x.startTestWindow("Target", "#336699", {200, 100, 400, 300})));
    ASSERT_TRUE(x.xdotool({"mousemove", "300", "200"}));
    std::vector<NSEventData> events;
    auto monitor = areas.input->addGlobalMonitor(platform::kNSEventMaskLeftMouseDragged | platform::kNSEventMaskLeftMouseUp,
                                                 [&](const NSEventData& e) { events.push_back(e); });
    ASSERT_TRUE(monitor);
    // Moves through the input devices (xdotool's absolute moves warp, which no device reports).
    ASSERT_TRUE(x.xdotool({"mousemove", "310", "210", "mousedown", "1", "mousemove_relative", "--", "40", "40"}));
    ASSERT_TRUE(x.xdotool({"mouseup", "1"}));
    ASSERT_TRUE(pumpUntil([&] { return !events.empty() && events.back().type == platform::kNSEventTypeLeftMouseUp; }));
    ASSERT_GE(events.size(), 2u);
    for (size_t i = 0; i + 1 < events.size(); ++i) EXPECT_EQ(events[i].type, platform::kNSEventTypeLeftMouseDragged) << i;
    EXPECT_EQ(events.back().locationInScreen, QPointF(350, 1200 - 250));
    EXPECT_EQ(events[events.size() - 2].locationInScreen, QPointF(350, 1200 - 250));

    // A plain move is no drag; a cancelled monitor hears nothing.
    const size_t heard = events.size();
    ASSERT_TRUE(x.xdotool({"mousemove_relative", "--", "50", "50"}));
    monitor->cancel();
    ASSERT_TRUE(x.xdotool({"mousedown", "1", "mousemove_relative", "--", "20", "20", "mouseup", "1"}));
    EXPECT_FALSE(pumpUntil([&] { return events.size() > heard; }, 300ms));
}

}  // namespace
}  // namespace varomint::test
