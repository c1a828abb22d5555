#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"

#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::owned;
using varomint::test::XSession;

// Where the test leaves pictures of the screen, when set.
constexpr const char* kScreenshotVariable = "VAROMINT_SCREENSHOT_DIR";

// The built program with its default settings on a private X server, the pointer in a corner,
// and the test's own connection to read what it draws.
class RunningProgram {
public:
    void start() {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        ASSERT_NE(program, nullptr);
    }
    ~RunningProgram() {
        if (c_) xcb_disconnect(c_);
    }

    std::optional<QRect> outline() { return varomint::test::dockOutline(c_, program->processId()); }

    // The outline once it has not changed for a second.
    std::optional<QRect> settledOutline(std::chrono::milliseconds timeout) {
        std::optional<QRect> last;
        auto stableSince = Clock::now();
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            const std::optional<QRect> now = outline();
            if (now != last) {
                last = now;
                stableSince = Clock::now();
            } else if (now && Clock::now() - stableSince >= 1s) {
                return now;
            }
            std::this_thread::sleep_for(100ms);
        }
        return std::nullopt;
    }

    // The screen's pixels in `area`, as the server shows them.
    QImage pixels(const QRect& area) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const auto image = owned(xcb_get_image_reply(
            c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root, qint16(area.x()), qint16(area.y()),
                              quint16(area.width()), quint16(area.height()), ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < area.width() * area.height() * 4) return {};
        return QImage(xcb_get_image_data(image.get()), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
            .copy();
    }

    void screenshot(const QString& name) {
        const QString folder = qEnvironmentVariable(kScreenshotVariable);
        if (folder.isEmpty()) return;
        ChildProcess* shot = x.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                                QStringLiteral("%1/%2.png").arg(folder, name)});
        EXPECT_TRUE(shot && shot->waitForExit(20s) == 0) << "imagemagick's import is installed";
    }

    XSession x;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;

private:
    xcb_connection_t* c_ = nullptr;
};

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done() && Clock::now() < deadline) std::this_thread::sleep_for(100ms);
    return done();
}

// The share of the picture's pixels that stand out from its corner's colour (the dock's
// ground around the icon).
double drawnShare(const QImage& picture) {
    const QRgb ground = picture.pixel(0, 0);
    qsizetype drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int difference = std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                                   std::abs(qBlue(p) - qBlue(ground));
            drawn += difference > 60;
        }
    return double(drawn) / double(picture.width() * picture.height());
}

// Three xterms are three processes of one application: they make one tile in the running
// section, not three.
TEST(X11LinuxApplications, XtermsMakeOneTile) {
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    const std::optional<QRect> before = run.settledOutline(30s);
    ASSERT_TRUE(before) << "the program maps its dock";
    ASSERT_NE(run.x.startXterm(QStringLiteral("One"), QRect(100, 100, 400, 300)), nullptr) << "xterm is installed";
    ASSERT_TRUE(waitFor([&] { return run.outline() && run.outline()->width() > before->width(); }, 20s))
        << "the first xterm gets a tile";
    const std::optional<QRect> one = run.settledOutline(10s);
    ASSERT_TRUE(one);
    run.x.startXterm(QStringLiteral("Two"), QRect(160, 160, 400, 300));
    run.x.startXterm(QStringLiteral("Three"), QRect(220, 220, 400, 300));
    // Long enough for a second tile to come: the first came well within it.
    std::this_thread::sleep_for(5s);
    const std::optional<QRect> three = run.settledOutline(10s);
    ASSERT_TRUE(three);
    run.screenshot(QStringLiteral("linux-apps-xterms"));
    EXPECT_EQ(three->width(), one->width()) << "one tile for the three xterms";
    EXPECT_TRUE(run.program->isRunning());
}

// xclock names no icon anyone's theme has; its tile shows the icon its window carries.
TEST(X11LinuxApplications, AnApplicationWithoutAThemeIconIsDrawn) {
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    const std::optional<QRect> before = run.settledOutline(30s);
    ASSERT_TRUE(before) << "the program maps its dock";
    ChildProcess* clock = run.x.start(QStringLiteral("xclock"), {QStringLiteral("-geometry"), QStringLiteral("200x200+300+200")});
    ASSERT_NE(clock, nullptr) << "xclock (x11-apps) is installed";
    ASSERT_TRUE(waitFor([&] { return run.outline() && run.outline()->width() > before->width(); }, 20s))
        << "xclock gets a tile";
    const std::optional<QRect> with = run.settledOutline(10s);
    ASSERT_TRUE(with);
    run.screenshot(QStringLiteral("linux-apps-xclock"));
    // xclock's tile: the last but the trash, a 48-point icon 5 points inside the end, 4 apart.
    const QPoint centre(with->right() - 5 - 48 - 4 - 24, with->center().y());
    const QImage icon = run.pixels(QRect(centre - QPoint(24, 24), QSize(48, 48)));
    ASSERT_FALSE(icon.isNull());
    EXPECT_GT(drawnShare(icon), 0.1) << "the tile shows an icon, not the dock behind it";
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
