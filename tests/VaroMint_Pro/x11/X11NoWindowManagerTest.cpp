// The built program on an X server where no window manager runs: it cannot follow the desktop's
// windows, and shows none made up in their place.

#include "ScriptBusCall.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "support/PrivateSessionBus.h"

#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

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

class X11NoWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        ASSERT_TRUE(home.writeSettings({{u"hasCompletedOnboarding"_s, platform::Value(true)}}));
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
    const std::optional<QJsonObject> apps = ask(u"ListApps"_s);
    ASSERT_TRUE(apps) << "the program answers scripts";
    EXPECT_EQ(apps->value(u"apps"_s).toArray(), QJsonArray()) << qPrintable(QJsonDocument(*apps).toJson());
    const std::optional<QJsonObject> windows = ask(u"ListWindows"_s, {varomint::test::scriptValue(false)});
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->value(u"windows"_s).toArray(), QJsonArray()) << qPrintable(QJsonDocument(*windows).toJson());
    x.screenshot(u"no-window-manager"_s);
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
