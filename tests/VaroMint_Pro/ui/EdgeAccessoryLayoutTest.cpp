#include "VaroMint_Pro/ui/EdgeAccessoryLayout.h"

#include <gtest/gtest.h>

using varomint::EdgeAccessoryLayout;
using Edge = EdgeAccessoryLayout::Edge;

namespace {

// A subview of a fixed size that counts how often it is measured.
EdgeAccessoryLayout::Subview fixed(QSizeF size, int* measured = nullptr) {
    return [size, measured](const EdgeAccessoryLayout::Proposal&) {
        if (measured) ++*measured;
        return size;
    };
}

TEST(EdgeAccessoryLayoutTest, TheContentAloneSizesAndPlacesAsItself) {
    const EdgeAccessoryLayout layout{.edge = Edge::leading, .gap = 4, .reservesAccessorySpace = true};
    EdgeAccessoryLayout::Cache cache;
    EXPECT_EQ(layout.sizeThatFits({}, {fixed({48, 40})}, cache), QSizeF(48, 40));
    const auto placed = layout.place({10, 20, 48, 40}, {fixed({48, 40})});
    ASSERT_TRUE(placed.content);
    EXPECT_EQ(placed.content->frame, QRectF(10, 20, 48, 40));
    EXPECT_FALSE(placed.accessory);
    EXPECT_EQ(layout.sizeThatFits({}, {}, cache), QSizeF(0, 0));
    EXPECT_FALSE(layout.place({0, 0, 10, 10}, {}).content);
}

// With reservation the lane is the larger of the gap and the accessory across the edge and the
// accessory is centred in it; without, the size is the content's and the accessory lies gap / 2
// beyond the edge.
TEST(EdgeAccessoryLayoutTest, TheAccessoryTakesItsLaneAtEachEdge) {
    struct Case {
        Edge edge;
        bool reserves;
        QSizeF content, accessory;
        QSizeF size;
        QRectF contentFrame, accessoryFrame;  // in bounds at (0, 0) of the layout's size
    };
    const Case cases[] = {
        {Edge::trailing, true, {48, 40}, {6, 10}, {54, 40}, {0, 0, 48, 40}, {48, 15, 6, 10}},
        {Edge::trailing, true, {48, 40}, {2, 10}, {52, 40}, {0, 0, 48, 40}, {49, 15, 2, 10}},
        {Edge::leading, true, {48, 48}, {3, 48}, {52, 48}, {4, 0, 48, 48}, {0.5, 0, 3, 48}},
        {Edge::top, true, {48, 40}, {48, 3}, {48, 44}, {0, 4, 48, 40}, {0, 0.5, 48, 3}},
        {Edge::bottom, true, {48, 40}, {20, 8}, {48, 48}, {0, 0, 48, 40}, {14, 40, 20, 8}},
        {Edge::leading, false, {48, 40}, {3, 10}, {48, 40}, {0, 0, 48, 40}, {-3.5, 15, 3, 10}},
        {Edge::bottom, false, {48, 40}, {20, 8}, {48, 40}, {0, 0, 48, 40}, {14, 38, 20, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.edge) << (c.reserves ? " reserving" : " not reserving"));
        const EdgeAccessoryLayout layout{.edge = c.edge, .gap = 4, .reservesAccessorySpace = c.reserves};
        const QList<EdgeAccessoryLayout::Subview> subviews{fixed(c.content), fixed(c.accessory)};
        EdgeAccessoryLayout::Cache cache;
        const QSizeF size = layout.sizeThatFits({}, subviews, cache);
        EXPECT_EQ(size, c.size);
        const auto placed = layout.place(QRectF(QPointF(), size), subviews);
        ASSERT_TRUE(placed.content && placed.accessory);
        EXPECT_EQ(placed.content->frame, c.contentFrame);
        EXPECT_EQ(placed.accessory->frame, c.accessoryFrame);
    }
}

TEST(EdgeAccessoryLayoutTest, BoundsNarrowerThanTheLaneLeaveTheContentNoWidth) {
    const EdgeAccessoryLayout layout{.edge = Edge::trailing, .gap = 4, .reservesAccessorySpace = true};
    const auto placed = layout.place({0, 0, 3, 40}, {fixed({48, 40}), fixed({6, 10})});
    ASSERT_TRUE(placed.content);
    EXPECT_EQ(placed.content->proposal.width, 0);
    EXPECT_EQ(placed.content->proposal.height, 40);
}

TEST(EdgeAccessoryLayoutTest, ARepeatedQueryIsAnsweredFromTheCacheUntilAParameterChanges) {
    int measured = 0;
    const QList<EdgeAccessoryLayout::Subview> subviews{fixed({48, 40}, &measured), fixed({6, 10}, &measured)};
    EdgeAccessoryLayout layout{.edge = Edge::trailing, .gap = 4, .reservesAccessorySpace = true};
    EdgeAccessoryLayout::Cache cache;
    EXPECT_EQ(layout.sizeThatFits({100, 50}, subviews, cache), QSizeF(54, 40));
    EXPECT_EQ(measured, 2);
    EXPECT_EQ(layout.sizeThatFits({100, 50}, subviews, cache), QSizeF(54, 40));
    EXPECT_EQ(measured, 2) << "answered from the cache";
    layout.gap = 10;
    EXPECT_EQ(layout.sizeThatFits({100, 50}, subviews, cache), QSizeF(58, 40));
    EXPECT_EQ(measured, 4);
    layout.edge = Edge::top;
    EXPECT_EQ(layout.sizeThatFits({100, 50}, subviews, cache), QSizeF(48, 50));
    EXPECT_EQ(measured, 6);
    EXPECT_EQ(layout.sizeThatFits({100, 60}, subviews, cache), QSizeF(48, 50));
    EXPECT_EQ(measured, 8) << "a new proposal measures again";
}

}  // namespace
