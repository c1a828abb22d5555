#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/ContentsScaleBoost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerProxy.h"
#include "VaroMint_Pro/ui/MagnificationContentsScaleBoostable.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/MagnificationRenderDensityAdjustable.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace varomint;

namespace {

TEST(ContentsScaleBoostTest, BoostScaleFollowsTheWindowOrCountsTwoWithoutOne) {
    EXPECT_DOUBLE_EQ(ContentsScaleBoost::boostScale(1.8, 2.0), 3.6);
    EXPECT_DOUBLE_EQ(ContentsScaleBoost::boostScale(1.8, 1.0), 1.8);
    EXPECT_DOUBLE_EQ(ContentsScaleBoost::boostScale(1.8, std::nullopt), 3.6);
    EXPECT_DOUBLE_EQ(ContentsScaleBoost::boostScale(0.5, 1.0), 1.0);
}

TEST(ContentsScaleBoostTest, BoostedDisplayScale) {
    struct Case {
        double boost;
        double display;
        double expected;
    };
    const Case cases[] = {
        {1.8, 2, 3}, {1.8, 1, 2}, {3, 2, 3}, {1.001, 2, 2}, {1.6, 1, 2}, {2, 4, 4}, {1.8, 4, 4},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ContentsScaleBoost::boostedDisplayScale(c.boost, c.display), c.expected)
            << c.boost << " at " << c.display;
}

TEST(ContentsScaleBoostTest, RescalesOnlyBeyondTheTolerance) {
    EXPECT_FALSE(ContentsScaleBoost::needsRescale(3.6, 3.605));
    EXPECT_TRUE(ContentsScaleBoost::needsRescale(3.6, 3.62));
    EXPECT_TRUE(ContentsScaleBoost::needsRescale(0, 1));
}

// Records what the host asks of it.
class Conformer : public QWidget, public MagnificationContentsScaleBoostable, public MagnificationRenderDensityAdjustable {
public:
    using QWidget::QWidget;
    void boostContentsScale(double scale) override { boosts.push_back(scale); }
    void updateMagnifiedDensityTarget(double target) override { densities.push_back(target); }
    void scheduleDensityRelease() override { ++releases; }
    std::vector<double> boosts;
    std::vector<double> densities;
    int releases = 0;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(ContentsScaleBoostTest, WalksStopAtTheFirstConformerOfEachBranch) {
    QWidget root;
    auto* plain = new QWidget(&root);
    auto* outer = new Conformer(plain);
    auto* inner = new Conformer(outer);
    auto* sibling = new Conformer(&root);
    ContentsScaleBoost::applyToViews(&root, 3.6);
    ContentsScaleBoost::applyRenderDensity(&root, true, 3.6);
    ContentsScaleBoost::applyRenderDensity(&root, false, 0);
    for (Conformer* c : {outer, sibling}) {
        EXPECT_EQ(c->boosts, std::vector<double>{3.6});
        EXPECT_EQ(c->densities, std::vector<double>{3.6});
        EXPECT_EQ(c->releases, 1);
    }
    EXPECT_TRUE(inner->boosts.empty());
    EXPECT_TRUE(inner->densities.empty());
}

struct SharpnessFixture : ::testing::Test {
    platform::test::SimScope sim;
    MagnificationLayerHostView host;
    Conformer* content = new Conformer;
    MagnificationLayerProxy proxy;

    SharpnessFixture() {
        host.resize(48, 48);
        host.setRootView(content, false);
        proxy.hostView = &host;
    }

    double paintedScale() {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        host.paintLayer(p);
        return host.renderedScale();
    }
};

TEST_F(SharpnessFixture, TheContentIsRenderedAtTheBoostedDensity) {
    EXPECT_DOUBLE_EQ(paintedScale(), 2);  // no window: counted as a 2x display
    host.setContentsScaleBoost(1.8);
    EXPECT_DOUBLE_EQ(paintedScale(), 3.6);
    EXPECT_EQ(content->boosts, std::vector<double>{3.6});
    host.setContentsScaleBoost(1);
    EXPECT_DOUBLE_EQ(paintedScale(), 2);
}

TEST_F(SharpnessFixture, RenderSyncFollowsTheAppliedScaleOnlyWithABoost) {
    proxy.values.scale = 1.2;
    proxy.apply(false);
    EXPECT_FALSE(host.isRenderSyncActive());  // boost 1: never

    host.setContentsScaleBoost(1.8);
    proxy.apply(false);
    EXPECT_TRUE(host.isRenderSyncActive());
    EXPECT_EQ(content->densities, std::vector<double>{3.6});

    proxy.values.scale = 1.0005;
    proxy.apply(false);
    EXPECT_FALSE(host.isRenderSyncActive());
    EXPECT_EQ(content->releases, 1);
}

TEST_F(SharpnessFixture, LeavingTheWindowEndsRenderSync) {
    host.setContentsScaleBoost(1.8);
    proxy.values.scale = 1.5;
    QWidget parent;
    host.setParent(&parent);
    proxy.apply(false);
    ASSERT_TRUE(host.isRenderSyncActive());
    host.setParent(nullptr);
    EXPECT_FALSE(host.isRenderSyncActive());
    EXPECT_EQ(content->releases, 1);
}

// Continuous render sync boosts the content again each time the main queue is about to wait
// (what it made meanwhile included); only while it is on, and only when asked for.
TEST_F(SharpnessFixture, ContinuousRenderSyncBoostsNewContentBeforeEachWait) {
    host.setContentsScaleBoost(1.8);
    proxy.values.scale = 1.5;
    proxy.apply(false);
    ASSERT_TRUE(host.isRenderSyncActive());
    EXPECT_FALSE(host.hasRenderSyncObserver());  // not asked for
    proxy.values.scale = 1;
    proxy.apply(false);

    host.continuousRenderSync = true;
    proxy.values.scale = 1.5;
    proxy.apply(false);
    ASSERT_TRUE(host.hasRenderSyncObserver());
    const std::size_t boosted = content->boosts.size();
    sim.exec().runUntilIdle();
    EXPECT_EQ(content->boosts.size(), boosted + 1);
    EXPECT_EQ(content->boosts.back(), 3.6);
    sim.exec().runUntilIdle();
    EXPECT_EQ(content->boosts.size(), boosted + 2);

    proxy.values.scale = 1;
    proxy.apply(false);
    EXPECT_FALSE(host.hasRenderSyncObserver());
    sim.exec().runUntilIdle();
    EXPECT_EQ(content->boosts.size(), boosted + 2);
}

// Enlarged with continuous render sync, a content that says when its drawing changes is rendered
// again only then; one that does not is rendered again at every paint.
TEST(ContinuousRenderSyncTest, AReportingContentIsRenderedAgainOnlyWhenItChanges) {
    struct ReportingConformer : Conformer, ReportsDrawingChanges {};
    for (const bool reports : {false, true}) {
        SCOPED_TRACE(reports ? "reporting" : "not reporting");
        platform::test::SimScope sim;
        MagnificationLayerHostView host;
        Conformer* content = reports ? new ReportingConformer : new Conformer;
        host.continuousRenderSync = true;
        host.setContentReportsDrawingChanges(true);
        host.setContentReportsOnlyWhenEveryViewDoes(true);
        host.resize(48, 48);
        host.setRootView(content, false);
        host.setContentsScaleBoost(1.8);
        MagnificationLayerProxy proxy;
        proxy.hostView = &host;
        proxy.values.scale = 1.5;
        proxy.apply(false);
        ASSERT_TRUE(host.isRenderSyncActive());

        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&] {
            QPainter p(&image);
            host.paintLayer(p);
        };
        paint();
        const int first = content->paints;
        paint();
        paint();
        EXPECT_EQ(content->paints, reports ? first : first + 2);
        redraw(*content);
        paint();
        EXPECT_EQ(content->paints, reports ? first + 1 : first + 3);
    }
}

}  // namespace
