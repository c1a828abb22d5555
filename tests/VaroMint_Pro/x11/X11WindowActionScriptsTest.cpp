// The window action commands on real windows: the built program on the test's X server with its
// script commands on a session bus of the test's own, and the test's own window acted on; every
// effect is read back from the X server.
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"
#include "ScriptBusCall.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "support/PrivateSessionBus.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using varomint::test::ChildProcess;
using varomint::test::PrivateSessionBus;
using varomint::test::XSession;

bool eventually(const std::function<bool()>& done) { return varomint::test::waitFor(done, 30s); }

class X11WindowActionScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(caller.isConnected());
        auto opened = platform::x11::X11Session::open(x.display());
        ASSERT_TRUE(opened) << qPrintable(opened.error());
        server = *opened;
        ASSERT_TRUE(home.writeSettings({{u"debugModeEnabled"_s, true}}));

        ChildProcess* client = x.startTestWindow(u"Script Target"_s, u"#406080"_s, {100, 100, 500, 400});
        ASSERT_TRUE(client);
        ASSERT_TRUE(server->waitFor([&] { return clientWindow().has_value(); }, 30s)) << "the window shows";
        xid = clientWindow()->id;

        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {},
                                             varomint::test::scriptedProgramEnvironment(home, x.display(), bus.address()));
        ASSERT_TRUE(program);
        ASSERT_TRUE(eventually([&] { return logText().contains("Full scan complete"); })) << "no window scan";
        ASSERT_TRUE(eventually([&] { return windowID().has_value(); })) << "the program does not list the window";
        id = QString::number(*windowID());
    }

    std::optional<platform::x11::ClientWindow> clientWindow() {
        for (const auto& w : server->clients().windows())
            if (w.title == u"Script Target" && w.viewable) return w;
        return std::nullopt;
    }
    std::optional<platform::x11::ClientWindow> byId() { return server->clients().window(xid); }
    QByteArray logText() {
        QFile file(home.temporaryFolder() + u"/VaroMintPro-Debug.log"_s);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One command as a script calls it; the answer text, or the error message.
    struct Answer {
        bool ok = false;
        QString text;
        QJsonObject json() const { return QJsonDocument::fromJson(text.toUtf8()).object(); }
    };
    Answer call(const QString& method, const QVariantList& arguments = {}) {
        const QDBusMessage reply = varomint::test::callScriptCommand(caller.bus(), method, arguments);
        if (reply.type() != QDBusMessage::ReplyMessage) return {false, reply.errorMessage()};
        return {true, reply.arguments().value(0).toString()};
    }
    static QVariant value(const QVariant& v) { return varomint::test::scriptValue(v); }
    QVariantList on() const { return {value(id)}; }
    QVariantList to(const QString& text) const { return {value(id), QVariantMap{{u"to"_s, value(text)}}}; }

    // The program's id of the test window, from list windows.
    std::optional<quint32> windowID() {
        const Answer listed = call(u"ListWindows"_s, {value(QString())});
        for (const QJsonValue w : QJsonDocument::fromJson(listed.text.toUtf8()).object().value(u"windows"_s).toArray())
            if (w[u"title"_s] == u"Script Target"_s) return quint32(w[u"id"_s].toInteger());
        return std::nullopt;
    }
    // Waits until the client area stands at `bounds` (root coordinates, top-left origin).
    bool placedAt(const QRect& bounds) {
        return server->waitFor([&] { return byId() && byId()->bounds == bounds; }, 20s);
    }
    std::string where() {
        const auto w = byId();
        if (!w) return "gone";
        const QRect b = w->bounds;
        return QStringLiteral("%1,%2 %3x%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height()).toStdString();
    }
    // Where the window manager lets a client area asked for at `bounds` stand: its frame (title
    // bar and borders around it) is pushed back inside `area`.
    QRect keptInside(const QRect& bounds, const QRect& area) {
        const auto w = byId();
        if (!w) return bounds;
        const QMargins decoration(w->bounds.left() - w->frameBounds.left(), w->bounds.top() - w->frameBounds.top(),
                                  w->frameBounds.right() - w->bounds.right(), w->frameBounds.bottom() - w->bounds.bottom());
        QRect frame = bounds.marginsAdded(decoration);
        if (frame.right() > area.right()) frame.moveRight(area.right());
        if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
        if (frame.left() < area.left()) frame.moveLeft(area.left());
        if (frame.top() < area.top()) frame.moveTop(area.top());
        return frame.marginsRemoved(decoration);
    }
    // Actions are started, not awaited: one that reads the window's size reads what the program
    // has seen by then, so a test waits for the program as well as for the server.
    bool programSees(QSize size) {
        return eventually([&] {
            const Answer w = call(u"GetWindow"_s, on());
            return w.ok && w.json()[u"frame"_s][u"width"_s] == size.width() &&
                   w.json()[u"frame"_s][u"height"_s] == size.height();
        });
    }
    // A frame of a script as the X server has it: both count from the desktop's top left.
    static QRect serverRect(int x, int y, int w, int h) { return QRect(x, y, w, h); }

    XSession x;
    PrivateSessionBus bus;
    PrivateSessionBus::Connection caller{bus.address(), u"x11-window-action-scripts"_s};
    varomint::test::ProgramHome home;
    std::shared_ptr<platform::x11::X11Session> server;
    std::unique_ptr<ChildProcess> program;
    xcb_window_t xid = XCB_NONE;
    QString id;
};

TEST_F(X11WindowActionScriptsTest, FramesSizesAndPositionsReachTheWindow) {
    const Answer frame = call(u"SetWindowFrame"_s, to(u"200, 300, 640, 480"_s));
    ASSERT_TRUE(frame.ok) << frame.text.toStdString();
    EXPECT_EQ(frame.json()[u"targetFrame"_s].toObject(),
              (QJsonObject{{u"x"_s, 200}, {u"y"_s, 300}, {u"width"_s, 640}, {u"height"_s, 480}}));
    EXPECT_TRUE(placedAt(serverRect(200, 300, 640, 480))) << where();

    const Answer size = call(u"SetWindowSize"_s, to(u"500 350"_s));
    ASSERT_TRUE(size.ok) << size.text.toStdString();
    EXPECT_TRUE(placedAt(QRect(200, 300, 500, 350))) << "the top left corner stays; " << where();
    ASSERT_TRUE(programSees(QSize(500, 350)));

    const Answer position = call(u"SetWindowPosition"_s, to(u"100,200"_s));
    ASSERT_TRUE(position.ok) << position.text.toStdString();
    EXPECT_EQ(position.json()[u"targetFrame"_s][u"width"_s], 500) << "the current size, read live";
    EXPECT_TRUE(placedAt(serverRect(100, 200, 500, 350))) << where();
}

// A frame asked for lands at that top left corner, and the window's record reads it back.
TEST_F(X11WindowActionScriptsTest, AFrameSetOverTheBusIsTheFrameReadBack) {
    ASSERT_TRUE(server->activate(xid));
    ASSERT_TRUE(eventually([&] { return call(u"GetActiveWindow"_s).json()[u"id"_s].toInteger() == xid; }));

    const Answer frame = call(u"SetWindowFrame"_s, {value(u"active"_s), QVariantMap{{u"to"_s, value(u"100,100,900,600"_s)}}});
    ASSERT_TRUE(frame.ok) << frame.text.toStdString();
    EXPECT_TRUE(placedAt(QRect(100, 100, 900, 600))) << where();
    const QJsonObject asked{{u"x"_s, 100}, {u"y"_s, 100}, {u"width"_s, 900}, {u"height"_s, 600}};
    EXPECT_EQ(frame.json()[u"targetFrame"_s].toObject(), asked);
    EXPECT_TRUE(eventually([&] { return call(u"GetActiveWindow"_s).json()[u"frame"_s].toObject() == asked; }))
        << "reported: " << QJsonDocument(call(u"GetActiveWindow"_s).json()[u"frame"_s].toObject()).toJson().toStdString();

    const Answer moved = call(u"SetWindowPosition"_s, {value(u"active"_s), QVariantMap{{u"to"_s, value(u"50,50"_s)}}});
    ASSERT_TRUE(moved.ok) << moved.text.toStdString();
    EXPECT_TRUE(placedAt(QRect(50, 50, 900, 600))) << where();
    EXPECT_TRUE(eventually([&] { return call(u"GetActiveWindow"_s).json()[u"frame"_s][u"y"_s] == 50; }));
}

TEST_F(X11WindowActionScriptsTest, PositionAndCenterUseTheVisibleArea) {
    const QRect area = server->clients().workArea();
    ASSERT_FALSE(area.isEmpty());

    // The screen's visible area, as the window manager gives it, is split in quarters.
    const Answer quarter = call(u"PositionWindow"_s, to(u"Bottom Right"_s));
    ASSERT_TRUE(quarter.ok) << quarter.text.toStdString();
    EXPECT_EQ(quarter.json()[u"position"_s], u"bottom-right"_s);
    const QRect bottomRight(area.x() + area.width() / 2, area.y() + area.height() / 2, area.width() / 2, area.height() / 2);
    EXPECT_TRUE(placedAt(keptInside(bottomRight, area))) << where();

    ASSERT_TRUE(call(u"SetWindowSize"_s, to(u"400,300"_s)).ok);
    ASSERT_TRUE(server->waitFor([&] { return byId() && byId()->bounds.size() == QSize(400, 300); }, 20s)) << where();
    ASSERT_TRUE(programSees(QSize(400, 300)));
    const Answer centred = call(u"CenterWindow"_s, on());
    ASSERT_TRUE(centred.ok) << centred.text.toStdString();
    const QRect middle(area.x() + area.width() / 2 - 200, area.y() + area.height() / 2 - 150, 400, 300);
    EXPECT_TRUE(placedAt(middle)) << where();
}

TEST_F(X11WindowActionScriptsTest, MinimizeTogglesAndCloseEndsTheWindow) {
    const Answer minimized = call(u"MinimizeWindow"_s, on());
    ASSERT_TRUE(minimized.ok) << minimized.text.toStdString();
    EXPECT_EQ(minimized.json()[u"window"_s][u"isMinimized"_s], false) << "the state it started from";
    EXPECT_TRUE(server->waitFor([&] { return byId() && byId()->hidden; }, 20s)) << "minimized";

    // The program's own record follows the window before the second toggle decides from it.
    ASSERT_TRUE(eventually([&] {
        const Answer w = call(u"GetWindow"_s, on());
        return w.ok && w.json()[u"isMinimized"_s] == true;
    }));
    ASSERT_TRUE(call(u"MinimizeWindow"_s, on()).ok);
    EXPECT_TRUE(server->waitFor([&] { return byId() && !byId()->hidden && byId()->viewable; }, 20s)) << "restored";

    const Answer closed = call(u"CloseWindow"_s, on());
    ASSERT_TRUE(closed.ok) << closed.text.toStdString();
    EXPECT_EQ(closed.json()[u"command"_s], u"close window"_s);
    EXPECT_TRUE(server->waitFor([&] { return !byId().has_value(); }, 20s)) << "closed";
}

}  // namespace
