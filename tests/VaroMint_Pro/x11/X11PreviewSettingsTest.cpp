// The switcher and its shortcut set up in the settings window on a real X11 desktop, as a user
// does it: searched for, clicked and typed with the keyboard of the test's own X server.
#include "TrayedProgram.h"

#include "Platform/shortcuts/ShortcutStore.h"

#include <QFile>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::TrayedProgram;
using varomint::test::waitFor;
using varomint::test::XSession;

// Window-relative places in the settings window (1040 × 680): its search field, the first
// result, the switch of the switcher's row revealed at the top of its page, and the field of the
// switcher's shortcut revealed on the Shortcuts page.
const QPoint kSearchField(101, 60), kFirstResult(153, 128), kTopRowSwitch(973, 97), kShortcutField(927, 358);

// A client of its own that holds a key combination, as another application's global shortcut.
class KeyGrabber {
public:
    KeyGrabber(const QString& display, xcb_keysym_t keysym, std::uint16_t modifiers)
        : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c_);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        if (codes && codes[0] != XCB_NO_SYMBOL) {
            xcb_generic_error_t* error = xcb_request_check(
                c_, xcb_grab_key_checked(c_, 1, root, modifiers, codes[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            held_ = !error;
            free(error);
        }
        free(codes);
        xcb_key_symbols_free(symbols);
    }
    ~KeyGrabber() { xcb_disconnect(c_); }
    KeyGrabber(const KeyGrabber&) = delete;
    KeyGrabber& operator=(const KeyGrabber&) = delete;

    bool holds() const { return held_; }

private:
    xcb_connection_t* c_;
    bool held_ = false;
};

class X11PreviewSettingsTest : public ::testing::Test {
protected:
    // Openbox keeps only Alt-Escape, as for a user who gave Alt-Tab to the switcher.
    X11PreviewSettingsTest() : run(XSession::WindowManagerKeys::altEscapeOnly) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(run.start({{QStringLiteral("hasCompletedOnboarding"), platform::Value(true)},
                                           {QStringLiteral("windowSwitcherPreviewTiming"), QStringLiteral("immediate")},
                                           {QStringLiteral("debugModeEnabled"), platform::Value(true)}}));
        ASSERT_TRUE(run.x.startTestWindow(QStringLiteral("First"), "#406080", {60, 60, 400, 300}, 1,
                                          QStringLiteral("VaroMintFirst")));
        ASSERT_TRUE(run.x.startTestWindow(QStringLiteral("Second"), "#806040", {500, 60, 400, 300}, 1,
                                          QStringLiteral("VaroMintSecond")));
        ASSERT_TRUE(logShows("Full scan complete")) << "the program found the windows";
    }

    qint64 pid() const { return run.program->processId(); }
    std::optional<QRect> settingsWindow() { return run.server->managedWindow(pid(), "VaroMint Pro"); }
    // Opens the settings window and reveals the searched row at the top of its page.
    void reveal(const QString& query) {
        if (!settingsWindow()) {
            ASSERT_NO_FATAL_FAILURE(run.chooseSettingsFromTheTray());
            ASSERT_TRUE(waitFor([&] { return settingsWindow().has_value(); }, 20s)) << "the settings window opens";
            std::this_thread::sleep_for(1s);
        }
        window_ = *settingsWindow();
        run.click(window_.topLeft() + kSearchField);
        run.x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        run.x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), query});
        std::this_thread::sleep_for(1s);
        run.click(window_.topLeft() + kFirstResult);
        std::this_thread::sleep_for(1500ms);
    }
    void clickAt(QPoint place) {
        run.click(window_.topLeft() + place);
        std::this_thread::sleep_for(700ms);
    }
    void closeSettings() {
        run.x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+w")});
        ASSERT_TRUE(waitFor([&] { return !settingsWindow(); }, 10s));
    }

    QString logPath() const { return run.home.temporaryFolder() + QStringLiteral("/VaroMintPro-Debug.log"); }
    QByteArray log() const {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool logShows(const QByteArray& text, int count = 1) {
        return waitFor([&] { return log().count(text) >= count; }, 30s);
    }
    // The modifier held with Tab until a session has its windows; then released.
    bool switcherOpensOn(const QString& modifier, int session) {
        run.x.xdotool({QStringLiteral("keydown"), modifier, QStringLiteral("key"), QStringLiteral("Tab")});
        const bool opened = waitFor([&] { return log().count("[Switcher] fetched") >= session; }, 10s);
        run.x.xdotool({QStringLiteral("keyup"), modifier});
        std::this_thread::sleep_for(500ms);
        return opened;
    }
    // The switcher's shortcut as the settings file holds it.
    std::optional<platform::Shortcut> storedSwitcherShortcut() {
        const platform::Value entry =
            platform::Value(run.home.storedSettings())[platform::ShortcutStore::defaultsKey(QStringLiteral("altTabWindowSwitcher"))];
        const std::optional<qint64> keyCode = entry[QString(platform::kShortcutKeyCodeField)].toInteger();
        const std::optional<qint64> modifiers = entry[QString(platform::kShortcutModifiersField)].toInteger();
        if (!keyCode || !modifiers) return std::nullopt;
        return platform::Shortcut{std::uint16_t(*keyCode), std::uint32_t(*modifiers)};
    }

    TrayedProgram run;
    QRect window_;
};

TEST_F(X11PreviewSettingsTest, TheSwitcherTurnedOnFromItsPageOpensOnAltTabOverTheRealWindows) {
    EXPECT_FALSE(switcherOpensOn(QStringLiteral("Alt_L"), 1)) << "off by default";

    ASSERT_NO_FATAL_FAILURE(reveal(QStringLiteral("Alt Tab Window Switcher")));
    run.x.screenshot(QStringLiteral("switcher-page-before"));
    clickAt(kTopRowSwitch);
    run.x.screenshot(QStringLiteral("switcher-page-on"));
    ASSERT_NO_FATAL_FAILURE(closeSettings());

    EXPECT_TRUE(switcherOpensOn(QStringLiteral("Alt_L"), 1)) << "turned on without a restart";
    EXPECT_TRUE(logShows("[Switcher] finish"));
}

TEST_F(X11PreviewSettingsTest, AShortcutTypedIntoItsFieldIsStoredAndWorksAndOneAnotherClientHoldsIsRefused) {
    ASSERT_NO_FATAL_FAILURE(reveal(QStringLiteral("Alt Tab Window Switcher")));
    clickAt(kTopRowSwitch);

    // Held by another client: refused, and nothing is stored for it.
    KeyGrabber other(run.x.display(), XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
    ASSERT_TRUE(other.holds());
    ASSERT_NO_FATAL_FAILURE(reveal(QStringLiteral("all-windows switcher")));
    const std::optional<platform::Shortcut> before = storedSwitcherShortcut();
    clickAt(kShortcutField);
    run.x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+k")});
    std::this_thread::sleep_for(1s);
    run.x.screenshot(QStringLiteral("shortcut-refused"));
    EXPECT_EQ(storedSwitcherShortcut(), before) << "the refused combination is not stored";

    // Control-Tab, which nobody holds, is stored as typed.
    run.x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Tab")});
    std::this_thread::sleep_for(1s);
    run.x.screenshot(QStringLiteral("shortcut-recorded"));
    ASSERT_TRUE(waitFor([&] { return storedSwitcherShortcut() == platform::Shortcut{48, platform::kCarbonControlKey}; }, 10s))
        << "stored as the program's own key code and modifiers";
    ASSERT_NO_FATAL_FAILURE(closeSettings());

    EXPECT_TRUE(switcherOpensOn(QStringLiteral("Control_L"), 1)) << "the recorded shortcut opens it";
    EXPECT_FALSE(switcherOpensOn(QStringLiteral("Alt_L"), 2)) << "the old one no longer does";
}

TEST_F(X11PreviewSettingsTest, GlanceIsShownUnavailableWhereNoAppSwitcherShowsItselfAndItsSwitchStaysOff) {
    ASSERT_NO_FATAL_FAILURE(reveal(QStringLiteral("Glance")));
    clickAt(kTopRowSwitch);
    run.x.screenshot(QStringLiteral("glance-page-unavailable"));
    EXPECT_FALSE(waitFor(
        [&] { return platform::Value(run.home.storedSettings())[QStringLiteral("enableGlance")].toBool().value_or(false); },
        3s))
        << "the switch is off and cannot be turned on";
    ASSERT_NO_FATAL_FAILURE(closeSettings());
}

}  // namespace
