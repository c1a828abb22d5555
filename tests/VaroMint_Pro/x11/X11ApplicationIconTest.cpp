// The built program's windows carry its own icon (_NET_WM_ICON) on a private X server, and the
// icon the user picks on the About page is the one they carry.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::owned;
namespace K = varomint::SettingsKeys;

// The largest picture of a window's _NET_WM_ICON (width, height, then ARGB rows, repeated).
QImage windowIcon(xcb_connection_t* c, xcb_window_t w) {
    const auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, varomint::test::internAtom(c, "_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1 << 22),
        nullptr));
    if (!reply) return {};
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const qsizetype count = xcb_get_property_value_length(reply.get()) / 4;
    QImage largest;
    for (qsizetype at = 0; at + 2 <= count;) {
        const int width = int(data[at]), height = int(data[at + 1]);
        if (width <= 0 || height <= 0 || at + 2 + qsizetype(width) * height > count) break;
        if (width > largest.width()) {
            largest = QImage(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) largest.setPixel(x, y, data[at + 2 + y * width + x]);
        }
        at += 2 + qsizetype(width) * height;
    }
    return largest;
}

// The program's mapped windows on the window manager's list.
QList<xcb_window_t> programWindows(xcb_connection_t* c, qint64 pid) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto list = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, varomint::test::internAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr));
    QList<xcb_window_t> out;
    if (!list) return out;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i)
        if (varomint::test::cardinalProperty(c, ids[i], varomint::test::internAtom(c, "_NET_WM_PID")) == pid)
            out.append(ids[i]);
    return out;
}

struct IconCase {
    const char* selection;
    bool mint;  // the current icon is mint green, the alpha one violet
};

class X11ApplicationIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(X11ApplicationIcon, EveryWindowOfTheProgramCarriesTheChosenIcon) {
    varomint::test::XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    ASSERT_TRUE(home.writeSettings({{K::appIconSelection().name(), QString::fromLatin1(GetParam().selection)}}));
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(qPrintable(x.display()), nullptr),
                                                                        &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c.get()));
    const std::unique_ptr<ChildProcess> program =
        ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(varomint::test::settledDockOutline(c.get(), program->processId(), 30s)) << "the program maps its dock";

    const QList<xcb_window_t> windows = programWindows(c.get(), program->processId());
    ASSERT_FALSE(windows.isEmpty());
    for (const xcb_window_t w : windows) {
        const QImage icon = windowIcon(c.get(), w);
        ASSERT_GE(icon.width(), 32) << "window " << w << " has no icon of its own";
        // The body of the icon, left of the middle, below the top bar and above the shelf.
        const QColor body = icon.pixelColor(icon.width() * 15 / 100, icon.height() / 2);
        EXPECT_EQ(body.alpha(), 255);
        if (GetParam().mint) EXPECT_GT(body.green(), body.blue() + 20) << qPrintable(body.name());
        else EXPECT_GT(body.blue(), body.green() + 60) << qPrintable(body.name());
    }
    EXPECT_TRUE(program->isRunning());
}

INSTANTIATE_TEST_SUITE_P(Selections, X11ApplicationIcon,
                         ::testing::Values(IconCase{"current", true}, IconCase{"alpha", false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.selection); });

}  // namespace
