#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticEdges.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace varomint;

namespace {

// The slot fields the edges read.
struct Slot {
    double centerAxis = 0;
    double halfWidth = 0;
    SlotRegion region = SlotRegion::content;
    double lastScale = 1;
    double lastNudge = 0;
    double lastTilt = 0;
    double bounceScaleCurrent = 1;
};

ElasticEdgeMeasure::Setup setup48() { return {.iconSize = 48, .style = MagnificationStyle::scale, .maxScale = 2}; }

// A row of one-slot icons 52 pt apart.
std::vector<Slot> row(int count, double first = 100) {
    std::vector<Slot> list;
    for (int i = 0; i < count; ++i) list.push_back({.centerAxis = first + i * 52});
    return list;
}

TEST(ElasticEdgeMeasureTest, WithoutAccessoriesTheEndIconsPushTheEnds) {
    std::vector<Slot> list = row(5);
    list.front().lastNudge = -10;
    list.back().lastNudge = 14;
    list[2].lastScale = 1.6;  // in the middle: reaches neither end
    const ElasticEdgeValues v = ElasticEdgeMeasure::measure(list, setup48(), true);
    EXPECT_DOUBLE_EQ(v.leadingExpansion, 10);
    EXPECT_DOUBLE_EQ(v.trailingExpansion, 14);
    EXPECT_EQ(v.leadingInnerOcclusion, 0);
    EXPECT_EQ(v.trailingInnerOcclusion, 0);
}

TEST(ElasticEdgeMeasureTest, AMagnifiedLeadingAccessoryGrowsOutwardAndIntoTheContent) {
    std::vector<Slot> list = row(4);
    list.front().region = SlotRegion::leadingAccessory;
    list.front().lastScale = 1.5;
    ElasticEdgeMeasure::Setup setup = setup48();
    setup.leadingAccessoryMax = list.front().centerAxis + 24;
    const ElasticEdgeValues v = ElasticEdgeMeasure::measure(list, setup, true);
    EXPECT_DOUBLE_EQ(v.leadingExpansion, 12);
    EXPECT_DOUBLE_EQ(v.leadingInnerOcclusion, 12);
    EXPECT_DOUBLE_EQ(v.trailingExpansion, 0);
}

TEST(ElasticEdgeMeasureTest, ContentHiddenUnderAnAccessoryDoesNotCount) {
    std::vector<Slot> list = row(4);
    list.back().lastNudge = 30;  // lies under the trailing accessory region
    ElasticEdgeMeasure::Setup setup = setup48();
    setup.trailingAccessoryMin = list.back().centerAxis - 10;
    const auto overflow = ElasticEdgeMeasure::contentOverflow(list, setup);
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->second, 0);
    // Paused or without a pointer, every slot counts.
    EXPECT_DOUBLE_EQ(ElasticEdgeMeasure::measure(list, setup, false).trailingExpansion, 30);
    EXPECT_FALSE(ElasticEdgeMeasure::contentOverflow(std::vector<Slot>{}, setup));
}

TEST(ElasticEdgeMeasureTest, TiltAndWaveWidenTheDrawnExtent) {
    const ElasticEdgeMeasure::Setup scale = setup48();
    EXPECT_DOUBLE_EQ(ElasticEdgeMeasure::displayedHalfExtent(0, 1.5, 0.005, 1, scale), 36);
    // 30 degrees under a 1/500 perspective: cos 30 x 24 / (1 - sin 30 x 24 / 500).
    const double tilted = std::cos(M_PI / 6) * 24 / (1 - 0.5 * 24 / 500.0);
    EXPECT_NEAR(ElasticEdgeMeasure::displayedHalfExtent(0, 1, 30, 1, scale), tilted, 1e-9);
    ElasticEdgeMeasure::Setup wave = scale;
    wave.style = MagnificationStyle::wave;
    // At full magnification the wave turns the tile by 4 degrees.
    const double phi = 4 * M_PI / 180;
    EXPECT_NEAR(ElasticEdgeMeasure::displayedHalfExtent(0, 2, 0, 1, wave), 48 * std::cos(phi) + 96 * std::sin(phi),
                1e-9);
    EXPECT_DOUBLE_EQ(ElasticEdgeMeasure::displayedHalfExtent(0, 1, 0, 1, wave), 24);
}

TEST(ElasticEdgeSmoothingTest, OcclusionGrowsAtOnceAndDecaysToASnap) {
    ElasticEdgeValues v;
    ElasticEdgeSmoothing::follow(v, {.leadingInnerOcclusion = 6}, 1.0 / 60);
    EXPECT_EQ(v.leadingInnerOcclusion, 6);
    ElasticEdgeSmoothing::follow(v, {}, 1.0 / 60);
    EXPECT_NEAR(v.leadingInnerOcclusion, 6 * std::exp(-80.0 / 60), 1e-12);
    int frames = 1;
    while (v.leadingInnerOcclusion != 0 && frames < 100) {
        ElasticEdgeSmoothing::follow(v, {}, 1.0 / 60);
        ++frames;
        // Anything left is at least the snap threshold.
        if (v.leadingInnerOcclusion != 0) {
            EXPECT_GE(v.leadingInnerOcclusion, 0.25);
        }
    }
    EXPECT_LT(frames, 10);
    // Expansions are taken as measured.
    ElasticEdgeSmoothing::follow(v, {.leadingExpansion = 5, .trailingExpansion = -3}, 1.0 / 60);
    EXPECT_EQ(v.leadingExpansion, 5);
    EXPECT_EQ(v.trailingExpansion, -3);
}

TEST(ElasticEdgeSmoothingTest, PublishesVisibleChangesAndTheReturnToZero) {
    ElasticEdgeValues v;
    ElasticEdgeSmoothing::follow(v, {.leadingExpansion = 10}, 1.0 / 60);
    EXPECT_TRUE(ElasticEdgeSmoothing::needsPublishing(v, {}));
    EXPECT_FALSE(ElasticEdgeSmoothing::needsPublishing(v, {.leadingExpansion = 9.8}));
    ElasticEdgeSmoothing::follow(v, {}, 1.0 / 60);
    EXPECT_TRUE(ElasticEdgeSmoothing::needsPublishing(v, {.leadingExpansion = 0.2}));  // back to exactly 0
    EXPECT_FALSE(ElasticEdgeSmoothing::needsPublishing(v, {}));
}

struct HostsFixture : ::testing::Test {
    platform::test::SimScope sim;
    ElasticEdges edges;
    ElasticEdgeValues smoothed;
    ElasticEdgeValues published;
    std::unique_ptr<MagnificationLayerHostView> background = std::make_unique<MagnificationLayerHostView>();
    std::unique_ptr<MagnificationLayerHostView> trailingEnd = std::make_unique<MagnificationLayerHostView>();

    HostsFixture() {
        background->resize(400, 60);
        background->show();
        trailingEnd->resize(20, 60);
        trailingEnd->show();
    }

    std::vector<Slot> spread() {
        std::vector<Slot> list = row(3);
        list.front().lastNudge = -10;
        list.back().lastNudge = 30;
        return list;
    }
};

TEST_F(HostsFixture, EachFrameMovesTheHostsAndPublishesVisibleChanges) {
    edges.hosts().registerStretchHost(background.get(), DockPosition::bottom, 0, 0);
    edges.hosts().registerNudgeHost(trailingEnd.get(), DockPosition::bottom, NudgeEdge::trailing, 0, 0);
    EXPECT_TRUE(edges.update(1.0 / 60, true, {.live = true}, spread(), setup48(), smoothed, published));
    EXPECT_EQ(published, (ElasticEdgeValues{10, 30, 0, 0}));
    // Stretched to 440 along the dock about its centre, 10 further toward the trailing end.
    EXPECT_NEAR(background->drawnRect().left(), -10, 1e-9);
    EXPECT_NEAR(background->drawnRect().width(), 440, 1e-9);
    EXPECT_NEAR(trailingEnd->drawnRect().left(), 30, 1e-9);

    // Without publication (the entry warm-up) the hosts still follow.
    std::vector<Slot> wider = spread();
    wider.back().lastNudge = 40;
    EXPECT_FALSE(edges.update(1.0 / 60, false, {.live = true}, wider, setup48(), smoothed, published));
    EXPECT_EQ(published.trailingExpansion, 30);
    EXPECT_NEAR(trailingEnd->drawnRect().left(), 40, 1e-9);
}

TEST_F(HostsFixture, TheAutoHideSlideAndARestingDockLeaveEverythingAlone) {
    edges.hosts().registerStretchHost(background.get(), DockPosition::bottom, 0, 0);
    EXPECT_FALSE(edges.update(1.0 / 60, true, {.autoHideSliding = true, .live = true}, spread(), setup48(),
                              smoothed, published));
    EXPECT_EQ(background->drawnRect(), QRectF(0, 0, 400, 60));
    EXPECT_FALSE(edges.update(1.0 / 60, true, {.live = false}, spread(), setup48(), smoothed, published));
    EXPECT_EQ(published, ElasticEdgeValues{});
    EXPECT_EQ(background->drawnRect(), QRectF(0, 0, 400, 60));
}

TEST_F(HostsFixture, RegistrationIsOncePerViewAndTheViewUnregistersItself) {
    ElasticHosts& hosts = edges.hosts();
    hosts.registerStretchHost(background.get(), DockPosition::bottom, 10, 30);
    EXPECT_NEAR(background->drawnRect().width(), 440, 1e-9);
    hosts.registerStretchHost(background.get(), DockPosition::bottom, 0, 0);  // not applied again
    EXPECT_EQ(hosts.stretchHostCount(), 1);
    EXPECT_NEAR(background->drawnRect().width(), 440, 1e-9);

    hosts.registerNudgeHost(trailingEnd.get(), DockPosition::bottom, NudgeEdge::trailing, 0, 0);
    trailingEnd.reset();  // a dead entry goes at the next registration
    auto other = std::make_unique<MagnificationLayerHostView>();
    hosts.registerNudgeHost(other.get(), DockPosition::bottom, NudgeEdge::leading, 0, 0);
    EXPECT_EQ(hosts.nudgeHostCount(), 1);

    ASSERT_TRUE(background->coordinatorUnregister);
    background->coordinatorUnregister();
    EXPECT_EQ(hosts.stretchHostCount(), 0);
}

}  // namespace
