#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimCompositing.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/window/DockWindow.h"
#include "VaroMint_Pro/dock/motion/magnification/MainQueueFrameClock.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/ui/FrameBeat.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

using namespace std::chrono_literals;
using namespace varomint;

namespace {

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

class DockWindowRepaintTest : public ::testing::Test {
public:
    DockWindowRepaintTest() {
        window = std::make_unique<DockWindow>(QRectF(0, 696, 1440, 204));
        auto content = std::make_unique<CountedPaints>();
        counted = content.get();
        window->setContent(std::move(content), {});
        window->show();
        step(1s);
    }
    void step(platform::Duration d) {
        sim.exec().advance(d);
        sim.processQtEvents();
    }

    platform::test::SimScope sim;
    std::unique_ptr<DockWindow> window;
    CountedPaints* counted = nullptr;
};

// The pointer moves every 4 ms and the springs ask for a frame at their own rate: the window
// draws once per display frame, and what was asked for last is drawn within the frame after.
TEST_F(DockWindowRepaintTest, DrawsAtMostOncePerDisplayFrameAndLosesNoRequest) {
    ASSERT_TRUE(counted->isVisible());
    struct Case {
        const char* what;
        platform::Duration every;
        int requests;
        int mostPaints;
    };
    constexpr platform::Duration frame = MainQueueFrameClock::kFrameInterval;
    const Case cases[] = {
        {"every 4 ms for 100 ms", 4ms, 25, 7},
        {"every 8 ms for 200 ms", 8ms, 25, 13},
        {"every frame", frame, 10, 10},
        {"every 40 ms", 40ms, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        step(1s);
        const int before = counted->paints;
        for (int i = 0; i < c.requests; ++i) {
            counted->update();
            step(c.every);
        }
        const int during = counted->paints - before;
        EXPECT_LE(during, c.mostPaints);
        // Nothing asked for is dropped: the last request is drawn within the next frame.
        EXPECT_GE(during, c.mostPaints - 1);
        counted->update();
        step(frame);
        EXPECT_GT(counted->paints, before + during);
    }
}

// Frames asked for on the display's beat but some a little off it (the frame clock's timers keep
// whole milliseconds) are each drawn as they are asked for: none waits for the frame after, and
// one drawn late moves no other off the beat.
TEST_F(DockWindowRepaintTest, FramesAskedForALittleOffTheBeatAreDrawnAsTheyCome) {
    constexpr platform::Duration frame = MainQueueFrameClock::kFrameInterval;
    struct Case {
        const char* what;
        platform::Duration off;  // of every other request
    };
    const Case cases[] = {{"on the beat", 0ns}, {"late by most of a millisecond", 900us},
                          {"early by half a millisecond", -500us}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        step(1s);
        const platform::Duration start = sim.clock().uptime();
        const int before = counted->paints;
        for (int k = 0; k <= 20; ++k) {
            const platform::Duration at = start + platform::Duration(frame * k) + (k % 2 ? c.off : 0ns);
            sim.exec().advanceTo(at);
            counted->update();
            sim.processQtEvents();
            EXPECT_EQ(counted->paints, before + k + 1) << "request " << k;
        }
    }
}

// A shaped window is exposed where its shape grows, between frames: the pixels are those of the
// frame the backing store holds, so the expose draws nothing out of turn, and what was asked for
// meanwhile is still drawn at the frame's end.
TEST_F(DockWindowRepaintTest, AnExposeOfTheShownWindowDrawsNothingOutOfTurn) {
    constexpr platform::Duration frame = MainQueueFrameClock::kFrameInterval;
    ASSERT_TRUE(window->windowHandle() && window->windowHandle()->isExposed());
    sim.exec().advanceTo(frame_beat::next(sim.clock().uptime()));
    counted->update();
    sim.processQtEvents();
    const int drawn = counted->paints;
    counted->update();  // held: drawn in this beat already
    step(1ms);
    QExposeEvent expose(QRegion(100, 10, 60, 60));
    QCoreApplication::sendEvent(window->windowHandle(), &expose);
    EXPECT_EQ(counted->paints, drawn);
    step(frame);
    EXPECT_EQ(counted->paints, drawn + 1);
    // With nothing waiting, an expose draws nothing either.
    step(1s);
    QExposeEvent idle(QRegion(window->rect()));
    QCoreApplication::sendEvent(window->windowHandle(), &idle);
    step(frame);
    EXPECT_EQ(counted->paints, drawn + 1);
}

// Under a compositing manager the window takes the pointer by its input region alone, so the
// strip behind the dock is not drawn; a window cut to its drawing draws it again.
TEST_F(DockWindowRepaintTest, TheEdgeGuardIsDrawnOnlyWhileTheWindowIsCutToItsDrawing) {
    constexpr platform::Duration frame = MainQueueFrameClock::kFrameInterval;
    WindowMouseTracker& tracker = window->mouseTracker();
    ASSERT_TRUE(window->isTranslucent());
    EXPECT_FALSE(tracker.drawsEdgeGuard());
    sim.compositing().setCompositing(false);
    step(frame);
    ASSERT_FALSE(window->isTranslucent());
    EXPECT_TRUE(tracker.drawsEdgeGuard());
    sim.compositing().setCompositing(true);
    step(frame);
    EXPECT_FALSE(tracker.drawsEdgeGuard());
}

}  // namespace
