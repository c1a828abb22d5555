#include "Platform/core/Platform.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "Platform/input/ModifierKeys.h"
#include "Platform/shortcuts/Constants.h"
#include "Platform/shortcuts/ShortcutRecorderField.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XSession.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace platform {
// Readable failures.
void PrintTo(const KeyEvent& e, std::ostream* os) {
    *os << "{type " << e.type << ", key " << e.keyCode << ", flags 0x" << std::hex << e.modifierFlags << std::dec
        << (e.isARepeat ? ", repeat}" : "}");
}
}  // namespace platform

namespace {

using namespace std::chrono_literals;
using platform::KeyEvent;
using varomint::test::ChildProcess;
using varomint::test::XSession;

// Set in the child process whose Qt shows on the test's server: the part it runs.
constexpr const char* kPartVariable = "VAROMINT_KEY_EVENT_PART";

bool settle(const std::function<bool()>& done) { return varomint::test::pumpMainLoopUntil(done, 5s); }

bool xdotool(const QStringList& arguments) {
    const auto tool = ChildProcess::start(QStringLiteral("xdotool"), arguments,
                                          QProcessEnvironment::systemEnvironment().toStringList());
    return tool && tool->waitForExit(5s) == 0;
}

// Shown and given the focus through the window manager, as a click would.
bool showFocused(QWidget& window) {
    window.show();
    if (!settle([&] { return window.isVisible() && window.winId() != 0; })) return false;
    if (!xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.winId())}))
        return false;
    return settle([&] { return window.isActiveWindow(); });
}

class X11KeyEventTest : public ::testing::Test {
protected:
    ::testing::AssertionResult runChild(const QString& part) {
        if (!x.error().isEmpty()) return ::testing::AssertionFailure() << qPrintable(x.error());
        QTemporaryDir folder;
        const QString report = folder.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QString::fromLatin1(kPartVariable), part);
        env.remove(QStringLiteral("XAUTHORITY"));
        auto child = ChildProcess::start(QCoreApplication::applicationFilePath(),
                                         {QStringLiteral("--gtest_filter=X11KeyEventOnTheServer.") + part,
                                          QStringLiteral("--gtest_output=json:") + report},
                                         env.toStringList(), ChildProcess::StandardError::kept);
        if (!child) return ::testing::AssertionFailure() << "the child did not start";
        const std::optional<int> code = child->waitForExit(60s);
        QFile file(report);
        const QByteArray details = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no report");
        if (code == 0 && !details.contains("\"SKIPPED\"")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the child ended with " << (code ? *code : -1) << ":\n"
                                             << details.constData();
    }

    // No window manager key binding takes any of the keys typed.
    XSession x{XSession::WindowManagerKeys::none};
};

TEST_F(X11KeyEventTest, KeysTypedIntoOurWindowAreReadWithTheirSides) { EXPECT_TRUE(runChild(QStringLiteral("Keys"))); }

TEST_F(X11KeyEventTest, TheRecorderFieldRefusesACombinationAnotherClientGrabs) {
    EXPECT_TRUE(runChild(QStringLiteral("Refusal")));
}

// The child's parts.

class KeyProbe final : public QWidget {
public:
    explicit KeyProbe(platform::Input& input) : input_(input) { setFocusPolicy(Qt::StrongFocus); }
    std::vector<std::optional<KeyEvent>> events;

protected:
    void keyPressEvent(QKeyEvent* event) override { events.push_back(input_.keyEventFromQt(*event)); }
    void keyReleaseEvent(QKeyEvent* event) override { events.push_back(input_.keyEventFromQt(*event)); }

private:
    platform::Input& input_;
};

constexpr std::uint32_t kDown = platform::kCGEventKeyDown;
constexpr std::uint32_t kUp = platform::kCGEventKeyUp;
constexpr std::uint32_t kFlags = platform::kCGEventFlagsChanged;
constexpr std::uint64_t kShift = platform::kCGEventFlagMaskShift;
constexpr std::uint64_t kOption = platform::kCGEventFlagMaskAlternate;
constexpr std::uint64_t kControl = platform::kCGEventFlagMaskControl;
constexpr std::uint64_t kKinds = kShift | kOption | kControl | platform::kCGEventFlagMaskCommand |
                                 platform::kCGEventFlagMaskAlphaShift;
constexpr std::uint64_t kLeftShift = platform::kCGEventFlagMaskShift | platform::kNXDeviceLShiftKeyMask;
constexpr std::uint64_t kRightShift = platform::kCGEventFlagMaskShift | platform::kNXDeviceRShiftKeyMask;
constexpr std::uint64_t kLeftOption = platform::kCGEventFlagMaskAlternate | platform::kNXDeviceLAltKeyMask;
constexpr std::uint64_t kRightControl = platform::kCGEventFlagMaskControl | platform::kNXDeviceRCtlKeyMask;

TEST(X11KeyEventOnTheServer, Keys) {
    if (qgetenv(kPartVariable) != "Keys") GTEST_SKIP() << "runs in a child process whose Qt shows on a test's X server";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    varomint::test::X11DefaultPlatform installed(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(installed.error().isEmpty()) << qPrintable(installed.error());
    KeyProbe probe(platform::Platform::current().input());
    probe.resize(200, 100);
    ASSERT_TRUE(showFocused(probe));

    // xdotool presses what it thinks a keysym needs besides (Shift_L with Shift_R, among
    // others), so each case looks at its own keys only, and at the side bits of the key that
    // changes: those of other modifiers come from the raw events, which may still be on their way.
    struct Case {
        const char* typed;
        std::vector<KeyEvent> expected;
    };
    const std::vector<Case> cases = {
        {"keydown shift keydown a keyup a keyup shift",
         {{kFlags, 56, kLeftShift}, {kDown, 0, kShift}, {kUp, 0, kShift}, {kFlags, 56, 0}}},
        // A shifted symbol is the key it is on; xdotool adds the Shift and lets it go first.
        {"key exclam", {{kDown, 18, kShift}, {kUp, 18, 0}}},
        {"keydown Shift_R keyup Shift_R", {{kFlags, 60, kRightShift}, {kFlags, 60, 0}}},
        {"keydown alt keydown k keyup k keyup alt",
         {{kFlags, 58, kLeftOption}, {kDown, 40, kOption}, {kUp, 40, kOption}, {kFlags, 58, 0}}},
        {"keydown Control_R keydown Right keyup Right keyup Control_R",
         {{kFlags, 62, kRightControl}, {kDown, 124, kControl}, {kUp, 124, kControl}, {kFlags, 62, 0}}},
        {"key KP_Enter", {{kDown, 76, 0}, {kUp, 76, 0}}},
        {"key BackSpace", {{kDown, 51, 0}, {kUp, 51, 0}}},
        {"key Delete", {{kDown, 117, 0}, {kUp, 117, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        probe.events.clear();
        ASSERT_TRUE(xdotool(QString::fromLatin1(c.typed).split(u' ')));
        std::vector<KeyEvent> seen;
        settle([&] {
            seen.clear();
            for (const std::optional<KeyEvent>& e : probe.events) {
                if (!e || std::ranges::none_of(c.expected, [&](const KeyEvent& x) { return x.keyCode == e->keyCode; }))
                    continue;
                KeyEvent own = *e;
                own.modifierFlags &= kKinds | platform::modifierKeyFlags(e->keyCode);
                seen.push_back(own);
            }
            return seen.size() >= c.expected.size();
        });
        EXPECT_EQ(seen, c.expected);
    }
}

// Another client: a passive grab of Control-Alt-K on the root window.
class GrabbingClient {
public:
    GrabbingClient() : c_(xcb_connect(nullptr, nullptr)) {}
    ~GrabbingClient() { xcb_disconnect(c_); }
    GrabbingClient(const GrabbingClient&) = delete;
    GrabbingClient& operator=(const GrabbingClient&) = delete;

    bool grab(xcb_keysym_t keysym, std::uint16_t modifiers) {
        if (xcb_connection_has_error(c_)) return false;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c_);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        if (code == 0) return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_generic_error_t* error = xcb_request_check(
            c_, xcb_grab_key_checked(c_, 1, root, modifiers, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }

private:
    xcb_connection_t* c_;
};

TEST(X11KeyEventOnTheServer, Refusal) {
    if (qgetenv(kPartVariable) != "Refusal") GTEST_SKIP() << "runs in a child process whose Qt shows on a test's X server";
    varomint::test::X11DefaultPlatform installed(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(installed.error().isEmpty()) << qPrintable(installed.error());
    GrabbingClient other;
    ASSERT_TRUE(other.grab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));

    platform::Platform& platform = platform::Platform::current();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QWidget;
    before->setFocusPolicy(Qt::StrongFocus);
    auto* field = new platform::ShortcutRecorderField(platform.shortcuts(), platform.input());
    layout->addWidget(before);
    layout->addWidget(field);
    std::vector<QString> refused;
    std::vector<std::optional<platform::Shortcut>> recorded;
    QObject::connect(field, &platform::ShortcutRecorderField::refused, [&](const QString& m) { refused.push_back(m); });
    QObject::connect(field, &platform::ShortcutRecorderField::recorded,
                     [&](std::optional<platform::Shortcut> s) { recorded.push_back(s); });
    ASSERT_TRUE(showFocused(window));
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(settle([&] { return field->isRecording(); }));
    // The field's hold on the keyboard leaves its window the focused one: it goes on recording.
    EXPECT_FALSE(varomint::test::pumpMainLoopUntil([&] { return !window.isActiveWindow() || !field->isRecording(); },
                                                   1500ms));
    EXPECT_TRUE(window.isActiveWindow());
    EXPECT_TRUE(field->isRecording());

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+k")}));
    ASSERT_TRUE(settle([&] { return !refused.empty(); })) << "the field, not the grabbing client, gets the press";
    EXPECT_EQ(refused, std::vector<QString>{QString::fromUtf8("Ctrl+Alt+K is already used by another application.")});
    EXPECT_TRUE(recorded.empty());
    EXPECT_TRUE(field->isRecording());

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+j")}));
    ASSERT_TRUE(settle([&] { return !recorded.empty(); }));
    EXPECT_EQ(recorded, (std::vector<std::optional<platform::Shortcut>>{
                            platform::Shortcut{38, platform::kCarbonControlKey | platform::kCarbonOptionKey}}));
    EXPECT_FALSE(field->isRecording());
}

}  // namespace
