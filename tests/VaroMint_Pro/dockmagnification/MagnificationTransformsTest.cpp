#include "VaroMint_Pro/dock/motion/magnification/MagnificationNearestSignal.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransforms.h"

#include <gtest/gtest.h>


using namespace varomint;

namespace {

// Counts a signal's emissions.
struct Spy {
    int n = 0;
    template <typename Sender, typename Signal>
    Spy(Sender* sender, Signal signal) {
        QObject::connect(sender, signal, [this] { ++n; });
    }
    int count() const { return n; }
    void clear() { n = 0; }
};

TEST(MagnificationTransforms, RenderCopiesMoveOnlyBeyondTheirStepsAndLandExactlyOnRest) {
    MagnificationTransforms t;
    Spy changes(&t, &MagnificationTransforms::changed);
    t.receiveUpdate(1.004, 0.05, 0.05, false, nullptr);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(t.scale(), 1.004);
    t.receiveUpdate(1.006, 0.05, 0.05, false, nullptr);
    EXPECT_EQ(t.renderScale(), 1.006);
    EXPECT_EQ(t.renderNudge(), 0.05);
    EXPECT_EQ(changes.count(), 1);

    t.update(1.003, 0, 0, true);
    t.receiveUpdate(1.0009, 0.009, 0, false, nullptr);  // at rest and drawn away: forced
    EXPECT_EQ(t.renderScale(), 1.0009);
    EXPECT_EQ(t.renderNudge(), 0.009);
    t.update(1, 0, 0, true);
    changes.clear();
    t.receiveUpdate(1.00005, 0.0005, 0, false, nullptr);  // drawn at rest already: nothing
    EXPECT_EQ(changes.count(), 0);
}

TEST(MagnificationTransforms, BouncesEndOnZeroAndEasesAlwaysCount) {
    MagnificationTransforms t;
    Spy changes(&t, &MagnificationTransforms::changed);
    t.updateBounce(0.03, 0);
    EXPECT_EQ(changes.count(), 0);
    t.updateBounce(2, 1);
    t.updateBounce(2.03, 0);
    EXPECT_EQ(t.renderBounceOffset(), 2);
    EXPECT_EQ(t.renderBounceRotation(), 0);  // 1 to exactly 0 always lands
    t.updateBounce(0, 0);
    EXPECT_EQ(t.renderBounceOffset(), 0);
    t.easeToRest();
    t.easeToRest();
    EXPECT_EQ(t.easeSession(), 2);
}

TEST(MagnificationTransforms, TheNearestFlagReachesItsSinkOnlyOnAChange) {
    MagnificationTransforms t;
    MagnificationNearestSignal sink;
    Spy flips(&sink, &MagnificationNearestSignal::valueChanged);
    t.receiveUpdate(1.2, 0, 0, true, &sink);
    t.receiveUpdate(1.3, 0, 0, true, &sink);
    EXPECT_TRUE(sink.value());
    EXPECT_EQ(flips.count(), 1);
    MagnificationNearestSignal fresh;
    Spy none(&fresh, &MagnificationNearestSignal::valueChanged);
    fresh.setValue(false);
    EXPECT_EQ(none.count(), 0);
}

TEST(MagnificationTransforms, TheDrawingGrowsFromTheScreenEdgeAndMovesAlongAndAwayFromIt) {
    const QSizeF size(48, 48);
    const QTransform bottom = MagnificationTransforms::renderTransform(DockPosition::bottom, size, 1.5, 6, 0, 4, 0);
    EXPECT_EQ(bottom.map(QPointF(24, 48)), QPointF(30, 44));  // base centre: nudged, lifted
    EXPECT_EQ(bottom.map(QPointF(24, 0)), QPointF(30, -28));
    const QTransform left = MagnificationTransforms::renderTransform(DockPosition::left, size, 1, 5, 0, 4, 0);
    EXPECT_EQ(left.map(QPointF(0, 0)), QPointF(4, 5));
    const QTransform right = MagnificationTransforms::renderTransform(DockPosition::right, size, 2, 0, 0, 0, 0);
    EXPECT_EQ(right.map(QPointF(48, 24)), QPointF(48, 24));
    EXPECT_EQ(right.map(QPointF(0, 24)), QPointF(-48, 24));
    // A tilt turns about the axis across the dock: the centre stays, one side comes nearer.
    for (double tilt : {10.0, -10.0}) {
        const QTransform t = MagnificationTransforms::renderTransform(DockPosition::bottom, size, 1, 0, tilt, 0, 0);
        EXPECT_NEAR(t.map(QPointF(24, 24)).x(), 24, 1e-9);
        const double trailing = t.map(QPointF(48, 24)).x() - 24, leading = 24 - t.map(QPointF(0, 24)).x();
        EXPECT_EQ(trailing > leading, tilt > 0);
        EXPECT_NEAR(t.map(QPointF(24, 0)).x(), 24, 1e-9);  // the axis is vertical
        const QTransform side = MagnificationTransforms::renderTransform(DockPosition::left, size, 1, 0, tilt, 0, 0);
        EXPECT_NEAR(side.map(QPointF(0, 24)).y(), 24, 1e-9);  // the axis is horizontal
        EXPECT_EQ(side.map(QPointF(24, 48)).y() - 24 > 24 - side.map(QPointF(24, 0)).y(), tilt > 0);
    }
}

}  // namespace
