#include "X11Fixture.h"

#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"

#include <QColor>

namespace varomint::test {
namespace {

using platform::Value;

QList<qint64> numbersOf(const Value& list) {
    QList<qint64> out;
    for (const Value& entry : list.list()) out.append(entry["kCGWindowNumber"].toInteger().value_or(-1));
    return out;
}

class X11WindowServerTest : public X11Fixture {};

TEST_F(X11WindowServerTest, ListsManagedWindowsFrontToBackWithOwnerBoundsAndLevel) {
    QProcess* back = x.startTestWindow("Back", "#c01010", {100, 100, 400, 300});
    const auto backWindow = windowOf(back);
    ASSERT_TRUE(backWindow);
    QProcess* front = x.startTestWindow("Front", "#1010c0", {300, 200, 420, 260});
    const auto frontWindow = windowOf(front);
    ASSERT_TRUE(frontWindow);

    platform::WindowServer& server = *areas.windowServer;
    // The manager decides where a new window stacks; activation puts one in front.
    for (const auto& raised : {backWindow, frontWindow}) {
        areas.session->activate(raised->id);
        ASSERT_TRUE(waitFor([&] { return clients().windows().front().id == raised->id; }));
    }
    const Value all = server.copyWindowInfo(platform::kCGWindowListOptionOnScreenOnly, 0);
    ASSERT_EQ(numbersOf(all), (QList<qint64>{qint64(frontWindow->id), qint64(backWindow->id)}));
    const Value first = all.list().first();
    EXPECT_EQ(first["kCGWindowOwnerPID"].toInteger(), front->processId());
    EXPECT_EQ(first["kCGWindowName"].toString(), "Front");
    EXPECT_EQ(first["kCGWindowLayer"].toInteger(), 0);
    EXPECT_EQ(first["kCGWindowIsOnscreen"].toBool(), true);
    EXPECT_EQ(first["kCGWindowAlpha"].toDouble(), 1.0);
    EXPECT_EQ(first["kCGWindowBounds"]["Width"].toDouble(), 420.0);
    EXPECT_EQ(first["kCGWindowBounds"]["Height"].toDouble(), 260.0);
    EXPECT_EQ(first["kCGWindowBounds"]["X"].toDouble(), double(frontWindow->bounds.x()));

    struct Case {
        quint32 options;
        xcb_window_t relativeTo;
        QList<qint64> expected;
    };
    const QList<Case> cases{
        {2, frontWindow->id, {}},
        {4, frontWindow->id, {qint64(backWindow->id)}},
        {8, backWindow->id, {qint64(backWindow->id)}},
        {2 | 8, backWindow->id, {qint64(frontWindow->id), qint64(backWindow->id)}},
        {4, 0xDEAD, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbersOf(server.copyWindowInfo(c.options, c.relativeTo)), c.expected) << "options " << c.options;

    const auto [error, title] = server.copyWindowProperty(server.mainConnectionID(), backWindow->id, "kCGSWindowTitle");
    EXPECT_EQ(error, platform::CGError::success);
    EXPECT_EQ(title.toString(), "Back");
    EXPECT_EQ(server.copyWindowProperty(server.mainConnectionID(), 0xDEAD, "kCGSWindowTitle").first,
              platform::CGError::illegalArgument);
}

TEST_F(X11WindowServerTest, CapturesTheWindowsOwnPixelsAlsoWhenCoveredAndAfterItRepaints) {
    QProcess* painted = x.startTestWindow("Painted", "#d02040", {50, 60, 320, 240});
    const auto window = windowOf(painted);
    ASSERT_TRUE(window);
    QProcess* cover = x.startTestWindow("Cover", "#20d040", {150, 120, 320, 240});
    ASSERT_TRUE(windowOf(cover));

    platform::WindowServer& server = *areas.windowServer;
    const auto pixelsAre = [&](QColor colour) {
        const auto images = server.hwCaptureWindowList(server.mainConnectionID(), {window->id}, 0);
        if (!images || images->size() != 1) return false;
        const QImage& image = images->first();
        if (image.size() != QSize(320, 240)) return false;
        for (const QPoint p : {QPoint(1, 1), QPoint(160, 120), QPoint(318, 238)})
            if (image.pixelColor(p) != colour) return false;
        return true;
    };
    // The first frames may come a moment after the window maps.
    EXPECT_TRUE(waitFor([&] { return pixelsAre(QColor(0xd0, 0x20, 0x40)); }));

    XSession::tell(painted, "color #2040d0");
    EXPECT_TRUE(waitFor([&] { return pixelsAre(QColor(0x20, 0x40, 0xd0)); }));
    EXPECT_FALSE(server.hwCaptureWindowList(server.mainConnectionID(), {0xDEAD}, 0));
}

}  // namespace
}  // namespace varomint::test
