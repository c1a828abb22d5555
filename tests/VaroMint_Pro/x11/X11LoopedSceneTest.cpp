#include "VaroMint_Pro/ui/LoopedSceneView.h"
#include "fixtures/x11/ChildTests.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "support/PaintCounter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <optional>

using varomint::test::PaintCounter;

namespace {

using namespace std::chrono_literals;
using varomint::test::XSession;

// Set in the child process that shows the scene.
constexpr const char* kChildVariable = "VAROMINT_LOOPED_SCENE_CHILD";

constexpr int kFrames = 6;
constexpr QRgb kGround = 0x203040;
constexpr QRgb kCover = 0xff0000;

// Each frame a colour of its own, with a white band where it stands in the loop: a frame shown
// out of place or stretched shows at once.
QRgb frameColor(int frame) { return QColor::fromHsv(frame * 360 / kFrames, 200, 220).rgb() & 0xffffff; }

class BandSource : public varomint::LoopedSceneSource {
public:
    int fps() const override { return 10; }
    double loopDuration() const override { return double(kFrames) / fps(); }
    double maxPixelDimension() const override { return 160; }
    void drawFrame(QPainter& painter, double width, double height, double, double progress) const override {
        const int frame = int(std::lround(progress * kFrames)) % kFrames;
        painter.fillRect(QRectF(0, 0, width, height), QColor::fromRgb(frameColor(frame)));
        painter.fillRect(QRectF(width * frame / kFrames, 0, width / kFrames, height), Qt::white);
    }
    bool equals(const LoopedSceneSource& other) const override { return dynamic_cast<const BandSource*>(&other); }
};

class Filled : public QWidget {
public:
    Filled(QRgb color, QWidget* parent) : QWidget(parent), color_(color) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgb(color_)); }

private:
    QRgb color_;
};

// A window of the ground colour with the scene on it, not shown yet.
struct SceneWindow {
    SceneWindow() {
        window.setGeometry(100, 100, 240, 120);
        ground->setGeometry(window.rect());
        scene->setGeometry(30, 20, 120, 60);
    }
    QWidget window{nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint};
    QWidget* ground = new Filled(kGround, &window);
    varomint::LoopedSceneView* scene = new varomint::LoopedSceneView(std::make_shared<BandSource>(), {}, ground);
};

// Runs in the child process, whose Qt shows on the test's X server, with the desktop's platform.
class X11LoopedSceneOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (qgetenv(kChildVariable).isEmpty()) GTEST_SKIP() << "runs in a child process whose Qt shows on a test's X server";
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        installed_.emplace(qEnvironmentVariable("DISPLAY"));
        ASSERT_TRUE(installed_->error().isEmpty()) << qPrintable(installed_->error());
    }

private:
    std::optional<varomint::test::X11DefaultPlatform> installed_;
};

void pumpFor(std::chrono::milliseconds time) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < time.count()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// The frame a screen picture of the scene shows: its colour, where its band is, and whether the
// whole picture is that one frame; -1 when it is none of them.
int shownFrame(const QImage& shown) {
    for (int frame = 0; frame < kFrames; ++frame) {
        bool all = true;
        for (int x = 0; x < shown.width() && all; ++x) {
            const bool inBand = x >= shown.width() * frame / kFrames && x < shown.width() * (frame + 1) / kFrames;
            // The band's edge columns may be smoothed between the two.
            if (x == shown.width() * frame / kFrames || x == shown.width() * (frame + 1) / kFrames - 1) continue;
            for (int y = 0; y < shown.height() && all; ++y)
                all = (shown.pixel(x, y) & 0xffffff) == (inBand ? 0xffffffu : frameColor(frame));
        }
        if (all) return frame;
    }
    return -1;
}

// A scene left alone for a moment is played by the server: the window draws none of its frames,
// the screen shows each frame whole where the scene stands, in turn. A view drawn over part of
// it takes the scene back at once: the screen shows the view, and the scene drawn by the window
// beside it; once nothing but the scene has drawn there for a moment, the server plays it again.
TEST_F(X11LoopedSceneOnTheServer, ALoneSceneIsPlayedByTheServerUntilAnythingDrawsOverIt) {
    xcb_connection_t* c = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();

    SceneWindow made;
    QWidget& window = made.window;
    QWidget* ground = made.ground;
    varomint::LoopedSceneView* scene = made.scene;
    auto* cover = new Filled(kCover, ground);
    cover->setGeometry(110, 30, 60, 40);
    // Opaque: Qt paints it alone, without the views beneath.
    cover->setAttribute(Qt::WA_OpaquePaintEvent);
    cover->hide();
    PaintCounter painted;
    scene->installEventFilter(&painted);
    window.show();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return window.windowHandle()->isExposed(); }, 5s));

    const QRect onScreen(window.mapToGlobal(scene->geometry().topLeft()), scene->size());
    const auto framesShown = [&](std::chrono::milliseconds time) {
        QSet<int> seen;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < time.count()) {
            pumpFor(20ms);
            const QImage shown = varomint::test::rootPixels(c, onScreen);
            EXPECT_FALSE(shown.isNull());
            const int frame = shownFrame(shown);
            EXPECT_GE(frame, 0) << "the screen shows one frame whole";
            seen.insert(frame);
        }
        return seen;
    };

    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return scene->isPlayedByWindowSystem(); }, 5s));
    painted.paints = 0;
    EXPECT_GE(framesShown(1500ms).size(), kFrames - 1) << "the loop plays on";
    EXPECT_EQ(painted.paints, 0) << "the window draws no frame";
    const QImage beside = varomint::test::rootPixels(c, QRect(onScreen.topLeft() - QPoint(4, 4), QSize(2, 2)));
    EXPECT_EQ(beside.pixel(0, 0) & 0xffffff, kGround) << "nothing is shown beside the scene";

    // The player's window takes no input: a click on the scene reaches the window beneath.
    const auto tree = varomint::test::owned(xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window.winId())), nullptr));
    ASSERT_TRUE(tree);
    ASSERT_EQ(xcb_query_tree_children_length(tree.get()), 1);
    const xcb_window_t layer = xcb_query_tree_children(tree.get())[0];
    EXPECT_TRUE(varomint::test::shapeRegion(c, layer, XCB_SHAPE_SK_INPUT).isEmpty());

    cover->show();
    EXPECT_TRUE(varomint::test::pumpMainLoopUntil([&] { return !scene->isPlayedByWindowSystem(); }, 1s));
    pumpFor(300ms);
    const QImage covered = varomint::test::rootPixels(c, QRect(window.mapToGlobal(cover->geometry().center()), QSize(1, 1)));
    EXPECT_EQ(covered.pixel(0, 0) & 0xffffff, kCover) << "the view drawn over the scene shows";
    const QImage left = varomint::test::rootPixels(c, QRect(onScreen.topLeft() + QPoint(2, 30), QSize(1, 1)));
    EXPECT_NE(left.pixel(0, 0) & 0xffffff, kGround) << "the scene beside it is drawn";
    painted.paints = 0;
    pumpFor(500ms);
    EXPECT_GT(painted.paints, 0) << "the window draws the scene again";

    cover->hide();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return scene->isPlayedByWindowSystem(); }, 5s))
        << "played by the server again after a quiet moment";
    EXPECT_GE(framesShown(1000ms).size(), kFrames - 2);
}

// A scene whose window shows something else where it stands (here a view over all of it that
// Qt still paints it beneath) cannot be handed over; each refusal doubles the wait before the
// next ask, up to a few seconds, and so does a hand-over taken back soon after it began. Once
// the scene shows again it is handed over within that wait; one that lasted starts it short again.
TEST_F(X11LoopedSceneOnTheServer, AHandOverThatDoesNotLastIsAskedLessOften) {

    SceneWindow made;
    QWidget& window = made.window;
    varomint::LoopedSceneView* scene = made.scene;
    auto* cover = new Filled(kCover, made.ground);
    cover->setGeometry(scene->geometry());
    const double first = scene->handOverWait();
    constexpr double kLongest = 4;
    window.show();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return scene->handOverWait() > first; }, 5s))
        << "a refused hand-over lengthens the wait";
    EXPECT_DOUBLE_EQ(scene->handOverWait(), 2 * first);
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return scene->handOverWait() >= kLongest; }, 10s));
    pumpFor(4500ms);
    EXPECT_DOUBLE_EQ(scene->handOverWait(), kLongest) << "the wait has a bound";
    EXPECT_FALSE(scene->isPlayedByWindowSystem());

    cover->hide();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return scene->isPlayedByWindowSystem(); }, 8s))
        << "handed over once it shows where it stands";
    pumpFor(4500ms);
    cover->show();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return !scene->isPlayedByWindowSystem(); }, 1s));
    EXPECT_DOUBLE_EQ(scene->handOverWait(), first) << "a hand-over that lasted starts the waits short again";

    cover->hide();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return scene->isPlayedByWindowSystem(); }, 4s));
    cover->show();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return !scene->isPlayedByWindowSystem(); }, 1s));
    EXPECT_DOUBLE_EQ(scene->handOverWait(), 2 * first) << "one taken back at once lengthens it";
}

// The server plays frames queued seconds ahead, and more are queued as they play: the program
// goes on answering meanwhile, past the first top-up too.
TEST_F(X11LoopedSceneOnTheServer, TheProgramAnswersWhileTheServerPlaysOnPastATopUp) {

    SceneWindow made;
    QWidget& window = made.window;
    varomint::LoopedSceneView* scene = made.scene;
    window.show();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return scene->isPlayedByWindowSystem(); }, 5s));

    // Frames are queued 20 s ahead and topped up when half of them have played.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestWait = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longestWait = std::max(longestWait, sinceTick.restart()); });
    tick.start(50);
    pumpFor(12s);
    EXPECT_TRUE(scene->isPlayedByWindowSystem());
    EXPECT_LT(longestWait, 1000) << "the main loop waited " << longestWait << " ms at once";
}

// The child shows the scene on the test's server and reads it back, with openbox alone and
// with a compositing manager; the parent starts the server and reads the verdict.
class X11LoopedScene : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11LoopedScene, ::testing::Bool(),
                         [](const auto& paramInfo) { return std::string(paramInfo.param ? "composited" : "plain"); });

TEST_P(X11LoopedScene, ALoneSceneIsPlayedByTheServerWhileTheProgramGoesOnAnswering) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    if (GetParam()) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
    }
    varomint::test::expectOwnTestsPassOnServer(x.display(), QStringLiteral("X11LoopedSceneOnTheServer.*"), kChildVariable, 90s);
}

}  // namespace
