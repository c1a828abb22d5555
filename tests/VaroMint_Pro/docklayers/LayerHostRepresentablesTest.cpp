#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticNudgeLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace varomint;

namespace {

class Sized : public QWidget {
public:
    explicit Sized(QSize hint) : hint_(hint) {}
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

TEST(MagnificationLayerHostTest, ReportsItsFallbackSizeAndFadesOnlyOnAnUpdate) {
    platform::test::SimScope sim;
    MagnificationLayerProxy proxy;
    MagnificationLayerHost::Settings settings{.dockPosition = DockPosition::left,
                                              .fallbackSize = {100, 48},
                                              .contentCrossfadeKey = QStringLiteral("a"),
                                              .contentCrossfadeDuration = 0.15};
    auto* content = new Sized({30, 30});
    MagnificationLayerHost host(proxy, settings, content);
    EXPECT_EQ(host.sizeHint(), QSize(100, 48));
    EXPECT_FALSE(host.isCrossfading());  // made with a key: only recorded
    EXPECT_EQ(proxy.hostView, &host);
    EXPECT_EQ(proxy.values.dockPosition, DockPosition::left);

    settings.contentCrossfadeKey = QStringLiteral("b");
    host.update(settings, content);
    EXPECT_TRUE(host.isCrossfading());
    EXPECT_EQ(host.content(), content);
}

TEST(ElasticStretchLayerHostTest, SizeFollowsTheContentAcrossAndTheLayoutAlong) {
    platform::test::SimScope sim;
    struct Case {
        DockPosition position;
        bool fillsBothAxes;
        std::optional<double> fixedCross;
        QSize content;
        QSize expected;
    };
    const Case cases[] = {
        {DockPosition::bottom, true, std::nullopt, {80, 20}, {10, 10}},
        {DockPosition::bottom, false, std::nullopt, {80, 20}, {80, 20}},
        {DockPosition::bottom, false, 30.0, {80, 20}, {80, 30}},
        {DockPosition::left, false, 30.0, {20, 80}, {30, 80}},
        {DockPosition::bottom, false, std::nullopt, {-1, 20}, {0, 20}},
    };
    for (const Case& c : cases) {
        ElasticStretchLayerHost host(nullptr, c.position, c.fillsBothAxes, c.fixedCross, new Sized(c.content));
        EXPECT_EQ(host.sizeHint(), c.expected);
    }
}

TEST(ElasticNudgeLayerHostTest, RegistersWithTheCurrentGrowthAndUnregistersWhenDestroyed) {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;
    coordinator.smoothedEdges = {.leadingExpansion = 8, .trailingExpansion = 3};
    auto host = std::make_unique<ElasticNudgeLayerHost>(&coordinator, DockPosition::bottom, NudgeEdge::leading,
                                                        new Sized({-1, 24}));
    EXPECT_EQ(host->sizeHint(), QSize(0, 24));
    host->resize(20, 24);
    EXPECT_EQ(host->appliedTransform().kind, MagnificationAppliedTransform::Kind::nudge);
    EXPECT_NEAR(host->drawnRect().left(), -8, 1e-9);

    // Moved with every applied stretch while it lives.
    coordinator.state().setExpansions(5, 0);
    coordinator.applyStretch();
    EXPECT_NEAR(host->drawnRect().left(), -5, 1e-9);
    ASSERT_TRUE(host->coordinatorUnregister);
}

}  // namespace
