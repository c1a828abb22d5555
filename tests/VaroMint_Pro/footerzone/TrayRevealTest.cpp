#include "VaroMint_Pro/filetray/footer/TrayReveal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varomint {
namespace {

// A zone 81 across with a seam of 5, placed in the frame its size asks for, 300 along the dock.
TrayRevealModifier::Placement placed(DockPosition position, double progress) {
    const TrayRevealModifier reveal{.progress = progress, .crossExtent = 81, .seamPadding = 5, .position = position};
    return reveal.place(QRectF(QPointF(10, 20), reveal.size(300)));
}

TEST(TrayRevealTest, TheBandAndTheSeamGrowTogetherAndStayWithinTheirFullSize) {
    struct Case {
        double progress;
        double visible;
        double seam;
        bool clipped;
    };
    for (const Case& c : {Case{-0.5, 0, 0, true}, Case{0, 0, 0, true}, Case{0.5, 40.5, 2.5, true},
                          Case{1, 81, 5, false}, Case{1.7, 81, 5, false}}) {
        const TrayRevealModifier reveal{.progress = c.progress, .crossExtent = 81, .seamPadding = 5};
        EXPECT_DOUBLE_EQ(reveal.visibleExtent(), c.visible) << c.progress;
        EXPECT_DOUBLE_EQ(reveal.seamExtent(), c.seam) << c.progress;
        EXPECT_DOUBLE_EQ(reveal.occupiedExtent(), c.visible + c.seam) << c.progress;
        EXPECT_EQ(reveal.place({0, 0, 300, reveal.occupiedExtent()}).clip.active, c.clipped) << c.progress;
    }
    const TrayRevealModifier unknown{.progress = std::nan(""), .crossExtent = 81};
    EXPECT_EQ(unknown.visibleExtent(), 0);
}

TEST(TrayRevealTest, HalfOpenTheContentKeepsItsSizePinnedAwayFromTheDockWithTheSeamTowardIt) {
    // At 0.5 the band is 40.5 and the seam 2.5; the frame starts at (10, 20).
    struct Case {
        DockPosition position;
        QRectF seam;
        QRectF band;
        QRectF content;
    };
    const Case cases[] = {
        // The footer lies below a bottom dock: seam on top, content hanging from the band's bottom.
        {DockPosition::bottom, {10, 20, 300, 2.5}, {10, 22.5, 300, 40.5}, {10, 63 - 81, 300, 81}},
        {DockPosition::top, {10, 60.5, 300, 2.5}, {10, 20, 300, 40.5}, {10, 20, 300, 81}},
        {DockPosition::left, {50.5, 20, 2.5, 300}, {10, 20, 40.5, 300}, {10, 20, 81, 300}},
        {DockPosition::right, {10, 20, 2.5, 300}, {12.5, 20, 40.5, 300}, {53 - 81, 20, 81, 300}},
    };
    for (const Case& c : cases) {
        const TrayRevealModifier::Placement p = placed(c.position, 0.5);
        EXPECT_EQ(p.seam, c.seam) << int(c.position);
        EXPECT_EQ(p.frame, c.band) << int(c.position);
        EXPECT_EQ(p.content, c.content) << int(c.position);
        EXPECT_TRUE(p.clip.active);
        EXPECT_EQ(p.clip.rect(p.frame), p.frame) << "only the band shows";
    }
}

TEST(TrayRevealTest, ClosedTheZoneTakesNoRoomAndFullyOpenItCutsNothing) {
    for (DockPosition position : {DockPosition::bottom, DockPosition::top, DockPosition::left, DockPosition::right}) {
        const TrayRevealModifier closed{.progress = 0, .crossExtent = 81, .seamPadding = 5, .position = position};
        const QSizeF size = closed.size(300);
        EXPECT_EQ(isVertical(position) ? size.width() : size.height(), 0) << int(position);
        const TrayRevealModifier::Placement open = placed(position, 1);
        EXPECT_FALSE(open.clip.active);
        EXPECT_EQ(open.frame, open.content) << "fully open, the band is the whole content";
        // A magnified tile reaching 60 beyond the zone still shows.
        EXPECT_TRUE(open.clip.rect(open.frame).contains(open.frame.adjusted(-60, -60, 60, 60)));
        EXPECT_EQ(open.clip.path(open.frame).boundingRect(), open.frame.adjusted(-10'000, -10'000, 10'000, 10'000));
    }
}

}  // namespace
}  // namespace varomint
