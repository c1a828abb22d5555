// Where the tooltip pill stands on each dock edge: against the magnified icon, the gap, the
// clamp along the dock, and the size it uses before the pill has measured itself.

#include "VaroMint_Pro/dock/icons/TooltipPillPlacement.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace varomint;

namespace {

class SlotCoordinator : public MagnificationCoordinator {
public:
    std::optional<SlotTransform> lastSlotTransform(const QString& slotId) const override {
        if (!transforms.contains(slotId)) return std::nullopt;
        return transforms.value(slotId);
    }
    QHash<QString, SlotTransform> transforms;
};

class TooltipPillPlacementTest : public ::testing::Test {
protected:
    TooltipPillPlacement placement(DockPosition edge) const {
        return {.dockPosition = edge, .area = QSizeF(1440, 900), .textSize = 13, .dockEdgePadding = 8,
                .magnificationState = &state, .magnificationCoordinator = &coordinator};
    }
    static TooltipData magnified() {
        return {.name = QStringLiteral("Safari"), .isMagnified = true, .maxScale = 1.6, .anchorId = QStringLiteral("app-1")};
    }

    platform::test::SimScope sim;
    DockMagnificationState state;
    SlotCoordinator coordinator;
};

TEST_F(TooltipPillPlacementTest, ThePillStandsBeyondTheMagnifiedIconOnEachEdge) {
    struct Case {
        DockPosition edge;
        QRectF tile;
        double nudge;
        QRectF icon;
        QPointF pill;
    };
    // Scale 1.5, gap 8 + 8, pill 80 x 26; the icon grows away from its edge.
    const Case cases[] = {
        {DockPosition::bottom, {100, 140, 48, 48}, 0, {88, 116, 72, 72}, {84, 74}},
        {DockPosition::top, {100, 0, 48, 48}, 0, {88, 0, 72, 72}, {84, 88}},
        {DockPosition::left, {10, 300, 48, 48}, 4, {10, 292, 72, 72}, {98, 315}},
        {DockPosition::right, {300, 300, 48, 48}, 4, {276, 292, 72, 72}, {180, 315}},
        {DockPosition::bottom, {100, 140, 48, 48}, 6, {94, 116, 72, 72}, {90, 74}},
    };
    for (const Case& c : cases) {
        state.setNearest(1.5, c.nudge);
        const TooltipPillPlacement p = placement(c.edge);
        EXPECT_EQ(p.magnifiedIcon(c.tile, p.magnificationOf(magnified())), c.icon) << int(c.edge);
        EXPECT_EQ(p.pillOffset(magnified(), c.tile, {80, 26}), c.pill) << int(c.edge);
    }
}

TEST_F(TooltipPillPlacementTest, TheScaleComesFromTheSlotAwayFromRestElseTheHoverElseNone) {
    const TooltipPillPlacement p = placement(DockPosition::bottom);
    state.setNearest(1.4, 2);
    using M = TooltipPillPlacement::Magnification;
    EXPECT_EQ(p.magnificationOf(magnified()), (M{1.4, 2}));

    coordinator.transforms.insert(QStringLiteral("app-1"), {1.0005, 0.2});  // at rest: ignored
    EXPECT_EQ(p.magnificationOf(magnified()), (M{1.4, 2}));
    coordinator.transforms.insert(QStringLiteral("app-1"), {1.0, 0.6});  // nudged: taken
    EXPECT_EQ(p.magnificationOf(magnified()), (M{1.0, 0.6}));
    coordinator.transforms.insert(QStringLiteral("app-1"), {1.8, 0});
    TooltipData resting = magnified();
    resting.isMagnified = false;
    EXPECT_EQ(p.magnificationOf(resting), (M{1.8, 0})) << "the slot wins even when the tile is not hovered";

    resting.anchorId.clear();
    EXPECT_EQ(p.magnificationOf(resting), (M{1, 0}));
    TooltipPillPlacement stateless = p;
    stateless.magnificationState = nullptr;
    stateless.magnificationCoordinator = nullptr;
    EXPECT_EQ(stateless.magnificationOf(magnified()), (M{1.6, 0})) << "the dock's maximum scale without a state";
}

TEST_F(TooltipPillPlacementTest, ThePillIsClampedAlongTheDockOnly) {
    struct Case {
        const char* name;
        DockPosition edge;
        QPointF origin;
        QRectF tile;
        QSizeF pill;
        QPointF at;
    };
    // Not magnified; area 1440 x 900.
    const Case cases[] = {
        {"bottom, off the left", DockPosition::bottom, {0, 0}, {-14, 140, 48, 48}, {80, 26}, {4, 98}},
        {"bottom, off the right", DockPosition::bottom, {0, 0}, {1416, 140, 48, 48}, {80, 26}, {1356, 98}},
        {"top, origin moves the bounds", DockPosition::top, {200, 0}, {-214, 0, 48, 48}, {80, 26}, {-196, 64}},
        {"left, off the top", DockPosition::left, {0, 100}, {0, -150, 48, 48}, {80, 26}, {64, -96}},
        {"right, off the bottom", DockPosition::right, {0, 100}, {300, 900, 48, 48}, {80, 26}, {204, 770}},
        {"wider than the room: the lower bound", DockPosition::bottom, {0, 0}, {700, 140, 48, 48}, {1500, 26}, {4, 98}},
    };
    for (const Case& c : cases) {
        TooltipPillPlacement p = placement(c.edge);
        p.containerOrigin = c.origin;
        const TooltipData plain{.name = QStringLiteral("Safari")};
        EXPECT_EQ(p.pillOffset(plain, c.tile, c.pill), c.at) << c.name;
    }
}

TEST(TooltipPillPlacementSizes, BeforeMeasurementThePlaceholderHeightAndTheWidthLimitPerScreen) {
    struct Size {
        double textSize;
        double height;
    };
    for (const Size s : {Size{8, 26}, Size{9, 26}, Size{10, 26}, Size{13, 28}, Size{24, 33}}) {
        EXPECT_EQ(TooltipPillPlacement::effectivePillSize({0, 0}, s.textSize), QSizeF(0, s.height)) << s.textSize;
    }
    EXPECT_EQ(TooltipPillPlacement::effectivePillSize({141, 28}, 8), QSizeF(141, 28)) << "a measured size is kept";

    struct Width {
        double visible;
        double textSize;
        double limit;
    };
    for (const Width w : {Width{1440, 13, 286}, Width{1440, 5, 200}, Width{1440, 20, 440}, Width{600, 20, 360}}) {
        EXPECT_DOUBLE_EQ(TooltipPillPlacement::maxContentWidth(w.visible, w.textSize), w.limit);
    }
}

TEST(TooltipPillPlacementSizes, ThePillGrowsFromItsDockSideOrItsCentre) {
    using S = TooltipAnimationStyle;
    EXPECT_EQ(TooltipPillPlacement::scaleAnchor(S::dockEdge, DockPosition::bottom), UnitPoint::bottom());
    EXPECT_EQ(TooltipPillPlacement::scaleAnchor(S::dockEdge, DockPosition::top), UnitPoint::top());
    EXPECT_EQ(TooltipPillPlacement::scaleAnchor(S::dockEdge, DockPosition::left), UnitPoint::leading());
    EXPECT_EQ(TooltipPillPlacement::scaleAnchor(S::dockEdge, DockPosition::right), UnitPoint::trailing());
    for (DockPosition edge : {DockPosition::bottom, DockPosition::left})
        EXPECT_EQ(TooltipPillPlacement::scaleAnchor(S::local, edge), UnitPoint::center());
}

}  // namespace
