// The built program on an X server where no window manager runs: it cannot follow the desktop's
// windows, and shows none made up in their place.

#include "ScriptBusCall.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "support/FileContents.h"
#include "support/PrivateSessionBus.h"

#include <QDBusMessage>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::PrivateSessionBus;
using varomint::test::XSession;
namespace K = varomint::SettingsKeys;

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1200;

class X11NoWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    }

    void start(platform::ValueMap settings = {}) {
        settings.insert(u"hasCompletedOnboarding"_s, platform::Value(true));
        ASSERT_TRUE(home.writeSettings(settings));
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {},
                                             varomint::test::scriptedProgramEnvironment(home, x.display(), bus.address()));
        ASSERT_NE(program, nullptr);
    }

    // `method`'s answer once the program answers scripts.
    std::optional<QJsonObject> ask(const QString& method, const QVariantList& arguments = {}) {
        const auto deadline = std::chrono::steady_clock::now() + 40s;
        while (std::chrono::steady_clock::now() < deadline && program->isRunning()) {
            const QDBusMessage reply = varomint::test::callScriptCommand(caller.bus(), method, arguments);
            if (reply.type() == QDBusMessage::ReplyMessage)
                return QJsonDocument::fromJson(reply.arguments().value(0).toString().toUtf8()).object();
            std::this_thread::sleep_for(200ms);
        }
        return std::nullopt;
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection caller{bus.address(), u"x11-no-window-manager"_s};
    XSession x{XSession::WindowManagerKeys::standard, {}, XSession::WindowManager::none};
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;
};

TEST_F(X11NoWindowManagerTest, NoMadeUpApplicationOrWindowIsShown) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::optional<QJsonObject> apps = ask(u"ListApps"_s);
    ASSERT_TRUE(apps) << "the program answers scripts";
    EXPECT_EQ(apps->value(u"apps"_s).toArray(), QJsonArray()) << qPrintable(QJsonDocument(*apps).toJson());
    const std::optional<QJsonObject> windows = ask(u"ListWindows"_s, {varomint::test::scriptValue(false)});
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->value(u"windows"_s).toArray(), QJsonArray()) << qPrintable(QJsonDocument(*windows).toJson());
    x.screenshot(u"no-window-manager"_s);
    EXPECT_TRUE(program->isRunning());
}

// How many pixels of the dock's band along the bottom edge are the red of the pinned file
// manager's icon; -1 when the screen cannot be read.
int redIconPixels(xcb_connection_t* c) {
    const QImage image = varomint::test::rootPixels(c, QRect(0, kScreenHeight - 200, kScreenWidth, 200));
    if (image.isNull()) return -1;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb px = image.pixel(x, y); qRed(px) > 180 && qGreen(px) < 70 && qBlue(px) < 70) ++count;
    return count;
}

// The installed applications are known without a window manager: the pinned file manager's
// tile shows the icon its desktop entry names, not a stand-in.
TEST_F(X11NoWindowManagerTest, APinnedFileManagerIsDrawnWithItsOwnIcon) {
    const QString id = u"org.varomint.RedFiles"_s;
    const QString icon = home.filePath(u"red-files.png"_s);
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(QColor(220, 20, 20));
    ASSERT_TRUE(red.save(icon));
    ASSERT_TRUE(home.installApplication(id, u"Red Files"_s, u"/bin/true %U"_s, icon));
    ASSERT_TRUE(QDir().mkpath(home.configFolder()));
    ASSERT_TRUE(varomint::test::writeFile(home.configFolder() + u"/mimeapps.list"_s,
                                          "[Default Applications]\ninode/directory=" + id.toUtf8() + ".desktop\n"));
    const varomint::DockProfile profile(
        u"files"_s, u"Files"_s,
        varomint::DockConfiguration{{varomint::DockItem(varomint::DockItem::App{.bundleIdentifier = id, .name = u"Red Files"_s})}});
    ASSERT_NO_FATAL_FAILURE(start({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                   {K::activeProfileId().name(), profile.id}}));
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(qPrintable(x.display()), nullptr),
                                                                        &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c.get()));
    ASSERT_TRUE(ask(u"ListApps"_s)) << "the program answers scripts";
    const bool drawn = varomint::test::waitFor([&] { return redIconPixels(c.get()) >= 1000; }, 10s);
    x.screenshot(u"no-window-manager-pinned-file-manager"_s);
    EXPECT_TRUE(drawn) << "red pixels: " << redIconPixels(c.get());
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
