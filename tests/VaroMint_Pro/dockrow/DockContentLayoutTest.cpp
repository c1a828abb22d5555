#include "VaroMint_Pro/dock/view/row/DockContentLayout.h"

#include <gtest/gtest.h>

#include <QList>

using varomint::DockContentLayout;
using varomint::DockPosition;

namespace {

// A child of fixed size that records what it was proposed.
struct Child {
    QSizeF size;
    QList<DockContentLayout::Proposal> proposals;
    DockContentLayout::Measure measure() {
        return [this](const DockContentLayout::Proposal& p) {
            proposals.push_back(p);
            return size;
        };
    }
};

struct Case {
    DockPosition position;
    double chin;
    QSizeF first;
    std::optional<QSizeF> second;
    QSizeF size;
    QRectF firstFrame;
    std::optional<QRectF> secondFrame;
};

TEST(DockContentLayoutTest, StacksTheRowAndTheFooterWithTheChinBetweenThemAtEachEdge) {
    const QPointF origin(7, 3);
    const Case cases[] = {
        // The main content alone: the chin is an empty band toward the screen edge.
        {DockPosition::bottom, 10, {500, 60}, {}, {500, 70}, {7, 3, 500, 60}, {}},
        {DockPosition::top, 10, {500, 60}, {}, {500, 70}, {7, 13, 500, 60}, {}},
        {DockPosition::left, 10, {60, 500}, {}, {70, 500}, {17, 3, 60, 500}, {}},
        {DockPosition::right, 10, {60, 500}, {}, {70, 500}, {7, 3, 60, 500}, {}},
        // With the footer zone, which lies against the screen edge.
        {DockPosition::bottom, 10, {500, 60}, QSizeF(500, 40), {500, 110}, {7, 3, 500, 60}, QRectF(7, 73, 500, 40)},
        {DockPosition::top, 10, {500, 60}, QSizeF(500, 40), {500, 110}, {7, 53, 500, 60}, QRectF(7, 3, 500, 40)},
        {DockPosition::left, 4, {60, 500}, QSizeF(200, 500), {264, 500}, {211, 3, 60, 500}, QRectF(7, 3, 200, 500)},
        {DockPosition::right, 4, {60, 500}, QSizeF(200, 500), {264, 500}, {7, 3, 60, 500}, QRectF(71, 3, 200, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << int(c.position) << (c.second ? " with footer" : ""));
        Child first{c.first, {}}, second{c.second.value_or(QSizeF()), {}}, third{{999, 999}, {}};
        QList<DockContentLayout::Measure> children{first.measure()};
        if (c.second) children << second.measure() << third.measure();
        const DockContentLayout layout{c.position, c.chin};
        const DockContentLayout::Proposal proposal{800, 300};

        EXPECT_EQ(layout.sizeThatFits(proposal, children), c.size);
        const QList<QRectF> frames = layout.place(origin, proposal, children);
        ASSERT_EQ(frames.size(), c.second ? 2 : 1);  // a third child is never placed
        EXPECT_EQ(frames[0], c.firstFrame);
        if (c.second) {
            EXPECT_EQ(frames[1], *c.secondFrame);
        }
        EXPECT_TRUE(third.proposals.isEmpty());
        EXPECT_EQ(first.proposals.front(), proposal);
        if (c.second) {
            // The footer is offered the row's length and left free across the dock.
            const auto expected = varomint::isHorizontal(c.position)
                                      ? DockContentLayout::Proposal{c.first.width(), std::nullopt}
                                      : DockContentLayout::Proposal{std::nullopt, c.first.height()};
            EXPECT_EQ(second.proposals.front(), expected);
        }
    }
}

TEST(DockContentLayoutTest, WithoutChildrenItIsEmptyAndPlacesNothing) {
    const DockContentLayout layout{DockPosition::top, 10};
    EXPECT_EQ(layout.sizeThatFits({100, 100}, {}), QSizeF(0, 0));
    EXPECT_TRUE(layout.place({0, 0}, {100, 100}, {}).isEmpty());
}

}  // namespace
