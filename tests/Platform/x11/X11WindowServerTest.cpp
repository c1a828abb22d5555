#include "X11Fixture.h"

#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"

#include <QColor>

namespace varomint::test {
namespace {

class X11WindowServerTest : public X11Fixture {};

TEST_F(X11WindowServerTest, CapturesTheWindowsOwnPixelsAlsoWhenCoveredAndAfterItRepaints) {
    ChildProcess* painted = x.startTestWindow("Painted", "#d02040", {50, 60, 320, 240});
    const auto window = windowOf(painted);
    ASSERT_TRUE(window);
    ChildProcess* cover = x.startTestWindow("Cover", "#20d040", {150, 120, 320, 240});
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

// A capture reads the shown window's own pixmap; after a resize it answers the new size and then
// the window's later drawing, not what the pixmap held before.
TEST_F(X11WindowServerTest, CapturesFollowAResizeAndTheDrawingAfterIt) {
    ChildProcess* painted = x.startTestWindow("Resized", "#d02040", {50, 60, 320, 240});
    const auto window = windowOf(painted);
    ASSERT_TRUE(window);
    platform::WindowServer& server = *areas.windowServer;
    const auto pixelsAre = [&](QSize size, QColor colour) {
        const auto images = server.hwCaptureWindowList(server.mainConnectionID(), {window->id}, 0);
        if (!images || images->size() != 1) return false;
        const QImage& image = images->first();
        if (image.size() != size) return false;
        const QPoint last(size.width() - 1, size.height() - 1);
        for (const QPoint p : {QPoint(0, 0), last / 2, last})
            if (image.pixelColor(p) != colour) return false;
        return true;
    };
    ASSERT_TRUE(waitFor([&] { return pixelsAre({320, 240}, QColor(0xd0, 0x20, 0x40)); }));

    for (const QSize size : {QSize(420, 300), QSize(200, 150)}) {
        ASSERT_TRUE(areas.session->moveResize(window->id, std::nullopt, size));
        EXPECT_TRUE(waitFor([&] { return pixelsAre(size, QColor(0xd0, 0x20, 0x40)); })) << size.width();
    }
    XSession::tell(painted, "color #2040d0");
    EXPECT_TRUE(waitFor([&] { return pixelsAre({200, 150}, QColor(0x20, 0x40, 0xd0)); }));
}

// The window list carries each window's opacity as its alpha, as a compositing manager draws it,
// and follows a change.
TEST_F(X11WindowServerTest, TheOnScreenListCarriesOwnersLayersAndOpacity) {
    ChildProcess* faded = x.startTestWindow("Faded", "#d02040", {50, 60, 320, 240});
    const auto window = windowOf(faded);
    ASSERT_TRUE(window);
    platform::WindowServer& server = *areas.windowServer;
    const auto entry = [&] {
        for (const platform::Value& e : server.copyWindowInfo(17, 0).list())
            if (e[QStringLiteral("kCGWindowNumber")].toInteger() == qint64(window->id)) return e;
        return platform::Value();
    };
    // A loaded machine may list the window a while after the manager has it.
    ASSERT_TRUE(waitFor([&] { return entry().isValid(); }, 20s)) << "the window is listed";
    EXPECT_EQ(entry()[QStringLiteral("kCGWindowAlpha")], platform::Value(1.0));
    EXPECT_EQ(entry()[QStringLiteral("kCGWindowLayer")], platform::Value(qint64(0)));
    EXPECT_EQ(entry()[QStringLiteral("kCGWindowOwnerPID")], platform::Value(faded->processId()));

    xcb_connection_t* c = areas.session->connection().xcb();
    const quint32 half = 0x7FFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window->id, areas.session->connection().atom("_NET_WM_WINDOW_OPACITY"),
                        XCB_ATOM_CARDINAL, 32, 1, &half);
    xcb_flush(c);
    EXPECT_TRUE(waitFor([&] {
        const auto alpha = entry()[QStringLiteral("kCGWindowAlpha")].toDouble();
        return alpha && std::abs(*alpha - 0.5) < 0.001;
    }, 20s));
}

}  // namespace
}  // namespace varomint::test
