#include "ContainerTestSupport.h"

#include "VaroMint_Pro/dock/window/DockFramePublication.h"
#include "VaroMint_Pro/dock/window/DockHitRegion.h"

#include <gtest/gtest.h>

using namespace varomint;

namespace {

// A 1512 x 120 bottom window with a 600 x 58 dock centred, 4 above the window's bottom edge.
DockHitRegion::Inputs bottomDock() {
    return {.edge = DockPosition::bottom,
            .dockFrame = QRectF(456, 58, 600, 58),
            .trackerBounds = QRectF(0, 0, 1512, 120),
            .backingScaleFactor = 2,
            .iconSize = 48};
}

TEST(DockHitRegion, MarginAndMagnificationOverflow) {
    EXPECT_DOUBLE_EQ(DockHitRegion::margin(2, 48), 20.5);
    EXPECT_DOUBLE_EQ(DockHitRegion::margin(0.5, 48), 21);
    const DockMagnificationConfig scale{48, 1.6, true, MagnificationStyle::scale};
    EXPECT_NEAR(DockHitRegion::overflow(true, scale), 28.8, 1e-9);
    EXPECT_NEAR(DockHitRegion::overflow(true, {48, 1.6, true, MagnificationStyle::wave}), 45.6, 1e-9);
    EXPECT_DOUBLE_EQ(DockHitRegion::overflow(false, scale), 0);
    EXPECT_DOUBLE_EQ(DockHitRegion::overflow(true, {48, 1.6, false, MagnificationStyle::scale}), 0);
}

TEST(DockHitRegion, BottomDockSpansTheTrackerAndReachesItsBottomEdge) {
    DockHitRegion::Inputs in = bottomDock();
    in.liveIconsFrame = QRectF(466, 62, 580, 50);
    const DockHitRegion r = DockHitRegion::compute(in);
    ASSERT_FALSE(r.isEmpty);
    // From the row's top to the dock's bottom plus the margin, the dock's width plus two margins.
    EXPECT_EQ(r.edgeGuardRect, QRectF(435.5, 62, 641, 74.5));
    EXPECT_EQ(r.hitRect, QRectF(0, 62, 1512, 74.5));
    EXPECT_EQ(r.dockContentRect, in.liveIconsFrame);
    EXPECT_TRUE(r.remapEdgeClicks);
    EXPECT_TRUE(r.restrictsHitTestToRect);
}

TEST(DockHitRegion, GuardAndHitRectangleOnEveryEdge) {
    struct Case {
        DockPosition edge;
        QRectF dock, tracker, guard, hit;
    };
    const double m = 20.5;
    const Case cases[] = {
        // The hit rectangle is grown to the tracker on the screen-edge side only when short of it.
        {DockPosition::bottom, {456, 58, 600, 58}, {0, 0, 1512, 140}, {456 - m, 58, 600 + 2 * m, 58 + m},
         {0, 58, 1512, 140 - 58}},
        {DockPosition::top, {456, 4, 600, 58}, {0, 0, 1512, 120}, {456 - m, 4 - m, 600 + 2 * m, 62 - (4 - m)},
         {0, 4 - m, 1512, 62 - (4 - m)}},
        {DockPosition::left, {4, 200, 58, 500}, {0, 0, 120, 900}, {4 - m, 200 - m, 62 - (4 - m), 500 + 2 * m},
         {4 - m, 0, 62 - (4 - m), 900}},
        {DockPosition::right, {58, 200, 58, 500}, {0, 0, 140, 900}, {58, 200 - m, 58 + m, 500 + 2 * m},
         {58, 0, 140 - 58, 900}},
    };
    for (const Case& c : cases) {
        const DockHitRegion r = DockHitRegion::compute(
            {.edge = c.edge, .dockFrame = c.dock, .trackerBounds = c.tracker, .backingScaleFactor = 2, .iconSize = 48});
        EXPECT_EQ(r.edgeGuardRect, c.guard) << static_cast<int>(c.edge);
        EXPECT_EQ(r.hitRect, c.hit) << static_cast<int>(c.edge);
        // With no live row yet the content is the dock's frame.
        EXPECT_EQ(r.dockContentRect, c.dock);
    }
}

TEST(DockHitRegion, SuperExpandedAndPopoversAndHiddenDocks) {
    DockHitRegion::Inputs in = bottomDock();
    in.superExpanded = true;
    const DockHitRegion expanded = DockHitRegion::compute(in);
    EXPECT_EQ(expanded.hitRect, expanded.edgeGuardRect);
    EXPECT_FALSE(expanded.remapEdgeClicks);
    EXPECT_FALSE(expanded.restrictsHitTestToRect);

    in.superExpanded = false;
    in.hasOpenPopovers = true;
    const DockHitRegion popover = DockHitRegion::compute(in);
    EXPECT_TRUE(popover.remapEdgeClicks);
    EXPECT_FALSE(popover.restrictsHitTestToRect);

    in.hasOpenPopovers = false;
    in.hidden = true;
    EXPECT_TRUE(DockHitRegion::compute(in).isEmpty);
    in.hidden = false;
    in.dockFrame.reset();
    EXPECT_TRUE(DockHitRegion::compute(in).isEmpty);
}

TEST(DockFramePublication, WhatEachServiceIsGiven) {
    const QRectF strip(0, 4, 1512, 58);
    DockFramePublication::Inputs in{.strip = strip,
                                    .liveIconsFrame = QRectF(400, 20, 700, 58),
                                    .windowFrame = QRectF(0, 0, 1512, 120)};
    DockFramePublication shown = DockFramePublication::compute(in);
    EXPECT_EQ(shown.intellihideStrip, strip);
    EXPECT_EQ(shown.dockScreenFrame, strip);
    EXPECT_EQ(shown.dockBackgroundFrame, QRectF(395, 37, 710, 68));

    // Auto-hide, a hand hide or a full-screen space withhold the screen frame only.
    in.screenFrameWithheld = true;
    EXPECT_EQ(DockFramePublication::compute(in).dockScreenFrame, QRectF());
    EXPECT_TRUE(DockFramePublication::compute(in).dockBackgroundFrame);

    // The second tier leaves the preview service's frame as it was.
    in.screenFrameWithheld = false;
    in.superExpanded = true;
    EXPECT_FALSE(DockFramePublication::compute(in).dockScreenFrame);

    // A hidden dock reports zero frames, and the strip all the same.
    in.hidden = true;
    const DockFramePublication hidden = DockFramePublication::compute(in);
    EXPECT_EQ(hidden.intellihideStrip, strip);
    EXPECT_EQ(hidden.dockScreenFrame, QRectF());
    EXPECT_EQ(hidden.dockBackgroundFrame, QRectF());

    // No live row, or no window: no background frame.
    in = {.strip = strip, .windowFrame = QRectF(0, 0, 1512, 120)};
    EXPECT_FALSE(DockFramePublication::compute(in).dockBackgroundFrame);
    in = {.strip = strip, .liveIconsFrame = QRectF(1, 1, 2, 2)};
    EXPECT_FALSE(DockFramePublication::compute(in).dockBackgroundFrame);
}

}  // namespace
