// Scripts ask the built program about real windows: the program on the test's X server with
// openbox, its session bus the test's own, two client windows of their own applications, and
// the answers checked against what the X server itself says of those windows.

#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"
#include "ScriptBusCall.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "support/PrivateSessionBus.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::PrivateSessionBus;
using varomint::test::XSession;


class X11WindowScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        auto opened = platform::x11::X11Session::open(x.display());
        ASSERT_TRUE(opened) << qPrintable(opened.error());
        watcher = *opened;
        ASSERT_TRUE(home.writeSettings({{u"hasCompletedOnboarding"_s, platform::Value(true)}}));
    }
    void TearDown() override {
        if (c_) xcb_disconnect(c_);
    }

    // A window of an application of its own, once the window manager shows it.
    quint32 open(const QString& title, QRect geometry) {
        ChildProcess* process = x.startTestWindow(title, u"#406080"_s, geometry, 1, u"VaroMintScript%1"_s.arg(++opened_));
        if (!process) return 0;
        const qint32 pid = qint32(process->processId());
        quint32 id = 0;
        watcher->waitFor(
            [&] {
                for (const auto& w : watcher->clients().windows())
                    if (w.pid == pid && w.viewable) id = w.id;
                return id != 0;
            },
            30s);
        return id;
    }

    void startProgram() {
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {},
                                             varomint::test::scriptedProgramEnvironment(home, x.display(), bus.address()));
        ASSERT_NE(program, nullptr);
    }

    struct Answer {
        bool ok = false;
        QJsonObject json;
        QString errorName;
        QString message;
    };
    // One command as a script calls it.
    Answer call(const QString& method, const QVariantList& arguments = {}) {
        const QDBusMessage reply = varomint::test::callScriptCommand(caller.bus(), method, arguments);
        Answer answer;
        answer.ok = reply.type() == QDBusMessage::ReplyMessage;
        if (answer.ok) answer.json = QJsonDocument::fromJson(reply.arguments().value(0).toString().toUtf8()).object();
        answer.errorName = reply.errorName();
        answer.message = reply.errorMessage();
        return answer;
    }
    static QVariant value(const QVariant& v) { return varomint::test::scriptValue(v); }

    // The records of list windows once it lists every one of `ids`: the program has found them.
    std::optional<QJsonArray> listedOnce(const QList<quint32>& ids) {
        std::optional<QJsonArray> records;
        const auto deadline = std::chrono::steady_clock::now() + 40s;
        while (std::chrono::steady_clock::now() < deadline) {
            const Answer answer = call(u"ListWindows"_s, {value(false)});
            if (answer.ok) {
                const QJsonArray windows = answer.json[u"windows"_s].toArray();
                bool all = true;
                for (const quint32 id : ids)
                    all = all && std::any_of(windows.begin(), windows.end(),
                                             [&](const QJsonValue& r) { return r[u"id"_s].toInteger() == id; });
                if (all) return windows;
            }
            std::this_thread::sleep_for(200ms);
        }
        return records;
    }

    // The X server's own geometry of the client window, in root coordinates.
    std::optional<QRect> serverGeometry(xcb_window_t w) {
        const auto geometry = varomint::test::owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
        const auto origin = varomint::test::owned(
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
        if (!geometry || !origin) return std::nullopt;
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }
    // That geometry as a script's frame: from the top left of the desktop, as the server counts.
    std::optional<QJsonObject> expectedFrame(xcb_window_t w) {
        const std::optional<QRect> g = serverGeometry(w);
        if (!g) return std::nullopt;
        return QJsonObject{{u"x"_s, g->x()},
                           {u"y"_s, g->y()},
                           {u"width"_s, g->width()},
                           {u"height"_s, g->height()}};
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection caller{bus.address(), u"x11-window-scripts"_s};
    XSession x;
    varomint::test::ProgramHome home;
    std::shared_ptr<platform::x11::X11Session> watcher;
    std::unique_ptr<ChildProcess> program;
    int opened_ = 0;

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
};

TEST_F(X11WindowScriptsTest, ScriptsListAndGetRealWindowsWhereTheServerHasThem) {
    const quint32 left = open(u"Left Notes"_s, {60, 80, 420, 300});
    const quint32 right = open(u"Right Notes"_s, {700, 400, 500, 360});
    ASSERT_TRUE(left && right);
    ASSERT_TRUE(watcher->activate(right));
    ASSERT_TRUE(watcher->waitFor([&] { return watcher->clients().activeWindow() == right; }, 30s));
    ASSERT_NO_FATAL_FAILURE(startProgram());

    const std::optional<QJsonArray> listed = listedOnce({left, right});
    ASSERT_TRUE(listed) << "list windows comes to list both windows";
    for (const QJsonValue& record : *listed) {
        EXPECT_FALSE(record.toObject().contains(u"previewImageBase64"_s)) << "list windows carries no image";
        EXPECT_NE(record[u"pid"_s].toInteger(), program->processId()) << "the program's own windows are left out";
    }

    for (const auto& [id, title] : {std::pair{left, u"Left Notes"_s}, {right, u"Right Notes"_s}}) {
        const Answer answer = call(u"GetWindow"_s, {value(QString::number(id))});
        ASSERT_TRUE(answer.ok) << answer.message.toStdString();
        EXPECT_EQ(answer.json[u"id"_s].toInteger(), id);
        EXPECT_EQ(answer.json[u"title"_s], title);
        const std::optional<QJsonObject> frame = expectedFrame(id);
        ASSERT_TRUE(frame);
        EXPECT_EQ(answer.json[u"frame"_s].toObject(), *frame) << title.toStdString();
        EXPECT_EQ(answer.json[u"size"_s].toObject(),
                  (QJsonObject{{u"width"_s, (*frame)[u"width"_s]}, {u"height"_s, (*frame)[u"height"_s]}}));
        EXPECT_FALSE(answer.json[u"displayName"_s].toString().isEmpty()) << "the screen it is on";
    }

    const Answer active = call(u"GetWindow"_s, {value(u" Active "_s)});
    ASSERT_TRUE(active.ok) << active.message.toStdString();
    EXPECT_EQ(active.json[u"id"_s].toInteger(), right);
    const Answer frontmost = call(u"GetActiveWindow"_s);
    ASSERT_TRUE(frontmost.ok) << frontmost.message.toStdString();
    EXPECT_EQ(frontmost.json[u"id"_s].toInteger(), right);

    // The user turns to the other window: "active" follows.
    ASSERT_TRUE(watcher->activate(left));
    ASSERT_TRUE(watcher->waitFor([&] { return watcher->clients().activeWindow() == left; }, 30s));
    bool followed = false;
    for (int attempt = 0; attempt < 100 && !followed; ++attempt) {
        followed = call(u"GetActiveWindow"_s).json[u"id"_s].toInteger() == left;
        if (!followed) std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(followed) << "get active window names the window now in front";

    const Answer missing = call(u"GetWindow"_s, {value(u"4294967295"_s)});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, u"No tracked window has id 4294967295."_s);
}

}  // namespace
