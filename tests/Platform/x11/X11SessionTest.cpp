#include "X11Fixture.h"

#include "Platform/ax/AX.h"
#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/DesktopChoice.h"
#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "Platform/input/KeyboardInput.h"
#include "Platform/shortcuts/Constants.h"
#include "Platform/x11/X11Input.h"
#include "Platform/x11/X11Keyboard.h"
#include "Platform/x11/X11Screens.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace varomint::test {
namespace {

class X11SessionTest : public X11Fixture {};

TEST_F(X11SessionTest, TheScreenIsTheServersWithItsWorkAreaAndAStableIdentity) {
    const QList<platform::Screen> screens = areas.screens->screens();
    ASSERT_EQ(screens.size(), 1);
    const platform::Screen& screen = screens.first();
    EXPECT_EQ(screen.frame, QRectF(0, 0, 1600, 1200));
    EXPECT_TRUE(QRectF(screen.frame).contains(screen.visibleFrame));
    ASSERT_TRUE(screen.displayNumber);
    EXPECT_EQ(areas.screens->mainDisplayID(), *screen.displayNumber);
    EXPECT_EQ(areas.screens->displayBounds(*screen.displayNumber), QRectF(0, 0, 1600, 1200));
    const auto uuid = areas.screens->displayUUID(*screen.displayNumber);
    ASSERT_TRUE(uuid);
    EXPECT_EQ(uuid->size(), 36);
    EXPECT_EQ(areas.screens->displayUUID(*screen.displayNumber), uuid);
    EXPECT_EQ(areas.screens->screens().first().objectId, screen.objectId);
    const auto [error, touched] = areas.screens->displaysWithRect(QRectF(1500, 1100, 300, 300), 4);
    EXPECT_EQ(error, platform::CGError::success);
    EXPECT_EQ(touched, QList<quint32>{*screen.displayNumber});
}

TEST(X11ScreensEdid, IdentityFieldsComeFromTheirBytes) {
    QByteArray edid(128, '\0');
    const uchar header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x10, 0xAC, 0x2F, 0xA0, 0x4C, 0x34, 0x33, 0x32};
    for (int i = 0; i < 16; ++i) edid[i] = char(header[i]);
    struct Case {
        QByteArray edid;
        quint32 vendor, model, serial;
    };
    const QList<Case> cases{
        {edid, 0x10AC, 0xA02F, 0x3233344C},
        {edid.left(15), 0, 0, 0},
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::x11::X11Screens::edidVendor(c.edid), c.vendor);
        EXPECT_EQ(platform::x11::X11Screens::edidModel(c.edid), c.model);
        EXPECT_EQ(platform::x11::X11Screens::edidSerial(c.edid), c.serial);
    }
    QByteArray other = edid;
    other[15] = 0x31;
    const QString a = platform::x11::X11Screens::displayUUIDFor(edid, "DP-1");
    EXPECT_EQ(a, platform::x11::X11Screens::displayUUIDFor(edid, "HDMI-1")) << "the monitor, not the port";
    EXPECT_NE(a, platform::x11::X11Screens::displayUUIDFor(other, "DP-1"));
    EXPECT_NE(platform::x11::X11Screens::displayUUIDFor({}, "DP-1"), platform::x11::X11Screens::displayUUIDFor({}, "DP-2"));
}

// A window named only through WM_NAME is titled as the property's type says: xterm outside a
// UTF-8 locale writes compound text, with the title's UTF-8 between ESC % G and ESC % @.
TEST_F(X11SessionTest, ALegacyTitleIsDecodedAsItsTypeSays) {
    const auto window = windowOf(x.startTestWindow(QStringLiteral("Plain"), QStringLiteral("#305070"), {50, 50, 200, 120}));
    ASSERT_TRUE(window);
    xcb_connection_t* c = areas.session->connection().xcb();
    xcb_delete_property(c, window->id, areas.session->connection().atom("_NET_WM_NAME"));
    const struct {
        const char* type;
        QByteArray bytes;
        QString title;
    } cases[] = {
        {"COMPOUND_TEXT", QByteArray("Mail \x1b%G\xe2\x80\x94\x1b%@ Inbox"), QStringLiteral("Mail \u2014 Inbox")},
        {"COMPOUND_TEXT", QByteArray("Caf\xe9"), QStringLiteral("Caf\u00e9")},
        {"UTF8_STRING", QByteArray("Caf\xc3\xa9"), QStringLiteral("Caf\u00e9")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window->id, XCB_ATOM_WM_NAME,
                            areas.session->connection().atom(k.type), 8, quint32(k.bytes.size()), k.bytes.constData());
        xcb_flush(c);
        EXPECT_TRUE(waitFor([&] {
            for (const auto& w : clients().windows())
                if (w.id == window->id) return w.title == k.title;
            return false;
        })) << qPrintable(k.title);
    }
}

TEST_F(X11SessionTest, ALostServerIsReportedAndEveryCallFailsAtOnce) {
    ChildProcess* process = x.startTestWindow("Doomed", "#808080", {100, 100, 300, 200});
    const auto window = windowOf(process);
    ASSERT_TRUE(window);
    x.killServer();
    ASSERT_TRUE(waitFor([&] { return areas.session->connection().isLost(); }));
    EXPECT_TRUE(pumpUntil([&] { return !log.lines().isEmpty(); }));
    EXPECT_TRUE(log.lines().first().contains("X server connection was lost"));

    EXPECT_FALSE(areas.windowServer->copyWindowInfo(0, 0).isValid());
    const auto read = areas.ax->copyAttributeValue(platform::AXElement(qint32(process->processId()), window->id), "AXTitle");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), platform::AXError::cannotComplete);
    EXPECT_FALSE(areas.windowServer->hwCaptureWindowList(1, {window->id}, 0));
    EXPECT_TRUE(areas.screens->screens().isEmpty());
    EXPECT_FALSE(areas.keyboard->registerHotKey(40, platform::kCarbonControlKey, [] {}));
    EXPECT_FALSE(areas.keyboard->createTap(platform::TapLocation::session, platform::TapPlacement::headInsert,
                                           platform::TapOptions::defaultTap, ~0ull, [](const auto& e) { return e; }));
    EXPECT_EQ(areas.keyboard->currentModifierFlags(), 0u);
    EXPECT_EQ(areas.input->pressedMouseButtons(), 0u);
    EXPECT_FALSE(areas.input->addGlobalMonitor(platform::kMouseButtonEventMask, [](const auto&) {}));
    // TearDown then takes the areas down, as quitting does.
}

// The choice file, and the default platform following it.
class DesktopChoiceTest : public ::testing::Test {
protected:
    QString write(const QByteArray& text) {
        QFile file(dir_.path() + "/platform.json");
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    }
    QTemporaryDir dir_;
};

TEST_F(DesktopChoiceTest, ReadsTheChoiceAndNamesTheFileOfABadOne) {
    using platform::DesktopChoice;
    EXPECT_EQ(platform::readDesktopChoice(dir_.path() + "/none.json"), DesktopChoice::automatic);
    struct Case {
        QByteArray text;
        std::optional<DesktopChoice> choice;  // nothing: an error
    };
    const QList<Case> cases{
        {R"({"desktop": "x11"})", DesktopChoice::x11},
        {R"({"desktop": "simulated"})", DesktopChoice::simulated},
        {R"({"desktop": "automatic"})", DesktopChoice::automatic},
        {R"({})", DesktopChoice::automatic},
        {R"({"desktop": "wayland"})", std::nullopt},
        {R"({"desktop": 1})", std::nullopt},
        {R"(["x11"])", std::nullopt},
        {R"({"desktop": )", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = platform::readDesktopChoice(write(c.text));
        if (c.choice) {
            EXPECT_EQ(read, *c.choice) << c.text.constData();
        } else {
            ASSERT_FALSE(read) << c.text.constData();
            EXPECT_TRUE(read.error().contains("platform.json")) << qPrintable(read.error());
        }
    }
}

TEST(DefaultPlatformDesktop, FollowsTheChoiceFileOntoTheX11Desktop) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    ChildProcess* process = x.startTestWindow("Seen", "#808080", {100, 100, 300, 200});
    {
        // Managed before the platform starts, so its first list has it.
        const auto session = platform::x11::X11Session::open(x.display());
        ASSERT_TRUE(session);
        ASSERT_TRUE((*session)->waitFor(
            [&] {
                for (const auto& w : (*session)->clients().windows())
                    if (w.pid == process->processId()) return true;
                return false;
            },
            5s));
    }
    QTemporaryDir home;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME"), savedDisplay = qgetenv("DISPLAY");
    const bool configWasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), displayWasSet = qEnvironmentVariableIsSet("DISPLAY");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("DISPLAY", x.display().toUtf8());
    QDir().mkpath(home.path() + "/VaroMintPro");
    const auto choose = [&](const QByteArray& text) {
        QFile file(home.path() + "/VaroMintPro/platform.json");
        file.open(QIODevice::WriteOnly);
        file.write(text);
    };

    choose(R"({"desktop": "x11"})");
    {
        const auto platform = platform::makeDefaultPlatform();
        EXPECT_EQ(platform->simulator(), nullptr);
        EXPECT_TRUE(platform->workspace().runningApplication(qint32(process->processId())));
        EXPECT_TRUE(dynamic_cast<platform::x11::X11Keyboard*>(&platform->keyboard()));
        EXPECT_TRUE(dynamic_cast<platform::x11::X11Input*>(&platform->input()));
        platform->executor().shutdown();
    }
    choose(R"({"desktop": "simulated"})");
    {
        const auto platform = platform::makeDefaultPlatform();
        EXPECT_NE(platform->simulator(), nullptr);
        platform->executor().shutdown();
    }
    const auto restore = [](const char* name, const QByteArray& value, bool wasSet) {
        if (wasSet) qputenv(name, value);
        else qunsetenv(name);
    };
    restore("XDG_CONFIG_HOME", savedConfig, configWasSet);
    restore("DISPLAY", savedDisplay, displayWasSet);
}

}  // namespace
}  // namespace varomint::test
