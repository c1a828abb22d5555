// The entry's warm-up frames hold back only the edges of frames that moved a tile.
#include "MagnificationTestSupport.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <vector>

using namespace varomint;
using namespace varomint::test;
using namespace std::chrono_literals;

namespace {

struct EdgeSteps {
    platform::test::SimScope sim;
    MagnificationCoordinator m;
    std::vector<TileLog> logs{6};
    std::vector<bool> published;

    // The pointer enters at `x` of a row 2000 points long whose six icons stand at its start.
    explicit EdgeSteps(double x) {
        m.configure(bottomDock(1.5));
        for (int i = 0; i < 6; ++i) m.registerSlot(makeSlot(QString::number(i), 24 + 56 * i, &logs[size_t(i)]));
        m.updateViewportFrame({0, 0, 2000, 100}, std::nullopt);
        m.elasticEdgeStep = [this](double, bool publish) { published.push_back(publish); };
        m.handlePointerMoved(false, {x, 90});
    }
};

TEST(MagnificationWarmup, TheFirstTwoFramesThatMoveTilesKeepTheirEdgesUnpublished) {
    EdgeSteps d(24 + 56 * 2);
    d.sim.exec().advance(4 * 16'666'667ns);
    ASSERT_GE(d.published.size(), 3u);
    EXPECT_FALSE(d.published[0]);
    EXPECT_FALSE(d.published[1]);
    EXPECT_TRUE(d.published[2]);
}

TEST(MagnificationWarmup, FramesThatMoveNoTilePublishTheirEdgesDuringTheWarmup) {
    // Far from every icon the entry moves no tile: nothing new to hold back, so the smoothed
    // edges go out.
    EdgeSteps d(1500);
    ASSERT_EQ(d.m.entryWarmupFrames(), 2);
    d.m.smoothedEdges.leadingExpansion = 5;  // edges still settling keep the frames coming
    d.sim.exec().advance(3 * 16'666'667ns);
    // The first frame names the nearest icon (a change); the next ones move nothing.
    EXPECT_EQ(d.published, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(d.m.entryWarmupFrames(), 1) << "the warm-up counts only frames that moved tiles";
}

}  // namespace
