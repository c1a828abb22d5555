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
#include "Platform/shortcuts/Constants.h"
#include "Platform/x11/X11Input.h"
#include "Platform/x11/X11Screens.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xcb/randr.h>

#include <cctype>
#include <cstdlib>
#include <memory>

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
    // The checksum byte makes the block's bytes add up to 0 modulo 256.
    const auto checksummed = [](QByteArray block) {
        quint8 sum = 0;
        for (int i = 0; i < 127; ++i) sum += quint8(block[i]);
        block[127] = char(quint8(-sum));
        return block;
    };
    edid = checksummed(edid);
    QByteArray badChecksum = edid;
    badChecksum[127] = char(badChecksum[127] + 1);
    QByteArray badHeader = edid;
    badHeader[0] = 0x01;
    badHeader = checksummed(badHeader);
    struct Case {
        QByteArray edid;
        quint32 vendor, model, serial;
    };
    const QList<Case> cases{
        {edid, 0x10AC, 0xA02F, 0x3233344C},
        {edid + QByteArray(128, '\x7F'), 0x10AC, 0xA02F, 0x3233344C},  // an extension block follows
        {edid.left(127), 0, 0, 0},
        {edid.left(16), 0, 0, 0},
        {badChecksum, 0, 0, 0},
        {badHeader, 0, 0, 0},
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::x11::X11Screens::edidVendor(c.edid), c.vendor);
        EXPECT_EQ(platform::x11::X11Screens::edidModel(c.edid), c.model);
        EXPECT_EQ(platform::x11::X11Screens::edidSerial(c.edid), c.serial);
    }
    QByteArray other = edid;
    other[15] = 0x31;
    other = checksummed(other);
    const QString a = platform::x11::X11Screens::displayUUIDFor("DP-1", edid);
    EXPECT_EQ(a, platform::x11::X11Screens::displayUUIDFor("DP-1", edid));
    EXPECT_NE(a, platform::x11::X11Screens::displayUUIDFor("HDMI-1", edid)) << "the monitor on its port";
    EXPECT_NE(a, platform::x11::X11Screens::displayUUIDFor("DP-1", other));
    EXPECT_NE(platform::x11::X11Screens::displayUUIDFor("DP-1", {}), platform::x11::X11Screens::displayUUIDFor("DP-2", {}));
}

// Each connector's name, then the EDID block of the monitor on it.
QList<std::pair<QString, QByteArray>> connectorsIn(const QByteArray& data) {
    const QByteArray header("\x00\xFF\xFF\xFF\xFF\xFF\xFF\x00", 8);
    const auto inName = [](char c) { return std::isalnum(uchar(c)) || c == '-'; };
    QList<std::pair<QString, QByteArray>> out;
    qsizetype from = 0;
    for (qsizetype at = data.indexOf(header); at >= 0; at = data.indexOf(header, from)) {
        qsizetype start = at;
        while (start > from && inName(data[start - 1])) --start;
        out.append({QString::fromLatin1(data.mid(start, at - start)), data.mid(at, 128)});
        from = at + 128;
    }
    return out;
}

TEST(X11ScreensEdid, TwoMonitorsAlikeOnTwoConnectorsHaveTheirOwnStableUuids) {
    QFile file(VAROMINT_FIXTURES_DIR "/outside-input/edid-identical-monitor.bin");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto connectors = connectorsIn(file.readAll());
    ASSERT_EQ(connectors.size(), 2);
    const auto& [left, edid] = connectors[0];
    const auto& [right, sameEdid] = connectors[1];
    ASSERT_EQ(left, "DP-1");
    ASSERT_EQ(right, "DP-2");
    ASSERT_EQ(edid, sameEdid);
    // What the monitor says of itself stays the same on either connector.
    EXPECT_EQ(platform::x11::X11Screens::edidVendor(edid), 0x0443u);
    EXPECT_EQ(platform::x11::X11Screens::edidModel(edid), 0x1234u);
    EXPECT_EQ(platform::x11::X11Screens::edidSerial(edid), 0u);
    // Settings kept per display key on these, so they hold from run to run; a display without an
    // EDID keeps the identifier its name always gave.
    struct Case {
        QString output;
        QByteArray edid;
        QString uuid;
    };
    const QList<Case> cases{
        {left, edid, "C5E1F1DB-B944-55F6-AF2A-18E568D47321"},
        {right, sameEdid, "61FF8C2B-62BE-5A74-BEC7-CB344EE3420E"},
        {"DP-1", {}, "F1ED6CA1-A87F-5760-9395-979E314B4DA0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::x11::X11Screens::displayUUIDFor(c.output, c.edid), c.uuid) << qPrintable(c.output);
}

// A block without a valid header or checksum is no EDID: the display is known by its connector
// alone, as one without an EDID.
TEST(X11ScreensEdid, ABlockWithoutAValidHeaderOrChecksumGivesTheIdentityOfNoEdid) {
    QFile file(VAROMINT_FIXTURES_DIR "/outside-input/edid-block-with-bad-header.bin");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // Each connector's name, then the bytes its EDID property holds, up to the next name.
    const qsizetype name = data.indexOf("DP-1");
    const qsizetype next = data.indexOf("DP-2");
    ASSERT_GE(name, 0);
    ASSERT_GT(next, name + 4);
    const QByteArray block = data.mid(name + 4, next - (name + 4));
    ASSERT_EQ(block.size(), 16);
    EXPECT_EQ(platform::x11::X11Screens::edidVendor(block), 0u);
    EXPECT_EQ(platform::x11::X11Screens::edidModel(block), 0u);
    EXPECT_EQ(platform::x11::X11Screens::edidSerial(block), 0u);
    EXPECT_EQ(platform::x11::X11Screens::displayUUIDFor("DP-1", block), platform::x11::X11Screens::displayUUIDFor("DP-1", {}));
}

// The server's output carries the fixture's EDID before the areas first read the screens.
class X11ScreensEdidTest : public X11Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        QFile file(VAROMINT_FIXTURES_DIR "/outside-input/edid-identical-monitor.bin");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        edid = connectorsIn(file.readAll()).value(0).second;
        ASSERT_EQ(edid.size(), 128);
        const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
            xcb_connect(x.display().toUtf8().constData(), nullptr), &xcb_disconnect);
        xcb_connection_t* c = connection.get();
        ASSERT_FALSE(xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const std::unique_ptr<xcb_randr_get_screen_resources_current_reply_t, decltype(&std::free)> resources(
            xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, root), nullptr),
            &std::free);
        ASSERT_TRUE(resources && xcb_randr_get_screen_resources_current_outputs_length(resources.get()) > 0);
        output = xcb_randr_get_screen_resources_current_outputs(resources.get())[0];
        const std::unique_ptr<xcb_randr_get_output_info_reply_t, decltype(&std::free)> info(
            xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, XCB_CURRENT_TIME), nullptr),
            &std::free);
        ASSERT_TRUE(info);
        outputName = QString::fromLatin1(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                                         xcb_randr_get_output_info_name_length(info.get()));
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 4, "EDID"), nullptr), &std::free);
        ASSERT_TRUE(atom);
        const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(c, xcb_randr_change_output_property_checked(c, output, atom->atom, XCB_ATOM_INTEGER, 8,
                                                                           XCB_PROP_MODE_REPLACE, 128, edid.constData())),
            &std::free);
        ASSERT_FALSE(error) << "the server refused the EDID property";
        X11Fixture::SetUp();
    }

    QByteArray edid;
    xcb_randr_output_t output = 0;
    QString outputName;
};

TEST_F(X11ScreensEdidTest, TheDisplaysUuidJoinsItsOutputsNameToItsEdid) {
    const auto screen = areas.screens->mainScreen();
    ASSERT_TRUE(screen && screen->displayNumber);
    const quint32 id = *screen->displayNumber;
    EXPECT_EQ(id, output);
    EXPECT_EQ(areas.screens->vendorNumber(id), 0x0443u);
    EXPECT_EQ(areas.screens->modelNumber(id), 0x1234u);
    EXPECT_EQ(areas.screens->serialNumber(id), 0u);
    // Xvfb's one output is "screen".
    ASSERT_EQ(outputName, "screen");
    EXPECT_EQ(areas.screens->displayUUID(id), "3D364653-4179-52FA-9AA4-C1823F554283");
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
    EXPECT_FALSE(areas.input->registerHotKey(40, platform::kCarbonControlKey, [] {}));
    EXPECT_FALSE(areas.input->createTap(platform::TapLocation::session, platform::TapPlacement::headInsert,
                                           platform::TapOptions::defaultTap, ~0ull, [](const auto& e) { return e; }));
    EXPECT_EQ(areas.input->currentModifierFlags(), 0u);
    EXPECT_EQ(areas.input->pressedMouseButtons(), 0u);
    EXPECT_FALSE(areas.input->addGlobalMonitor(platform::kMouseButtonEventMask, [](const auto&) {}));
    // TearDown then takes the areas down, as quitting does.
}

// The choice file, and the default platform following it.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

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
        {fixture("platform-choice-with-bom.json"), DesktopChoice::x11},  // written with a byte-order mark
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
