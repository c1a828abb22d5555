#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/window/DockWindow.h"
#include "VaroMint_Pro/dock/motion/magnification/MainQueueFrameClock.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QWidget>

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

}  // namespace
