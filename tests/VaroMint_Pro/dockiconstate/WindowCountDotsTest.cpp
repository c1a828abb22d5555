#include "VaroMint_Pro/dock/icons/PlusShape.h"
#include "VaroMint_Pro/dock/icons/WindowCountDots.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

using Kind = WindowCountDots::Mark::Kind;
using Mark = WindowCountDots::Mark;

TEST(WindowCountDots, DotFormsPerCount) {
    const Kind f = Kind::filledDot, o = Kind::outlinedDot, p = Kind::plus;
    struct Case {
        qint64 count;
        bool outlined;
        std::vector<Kind> kinds;
    };
    const Case cases[] = {
        {-3, false, {f}}, {0, false, {f}},  {1, false, {f}},        {0, true, {o}},          {1, true, {o}},
        {2, false, {f, f}}, {3, true, {o, o, o}}, {4, false, {f, f, f, p}}, {50, false, {f, f, f, p}},
        {5, true, {f, f, f, p}},  // outlining belongs to the short form only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << (c.outlined ? " outlined" : ""));
        const WindowCountDots dots{.count = c.count, .isOutlined = c.outlined};
        std::vector<Kind> kinds;
        for (const Mark& m : dots.marks()) kinds.push_back(m.kind);
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST(WindowCountDots, LaysTheMarksAlongOrAcrossTheDock) {
    // Dot size 4, spacing 3: the plus sign's square is 6, the dots centred on it.
    const std::vector<Mark> row{{Kind::filledDot, {0, 1, 4, 4}},
                                {Kind::filledDot, {7, 1, 4, 4}},
                                {Kind::filledDot, {14, 1, 4, 4}},
                                {Kind::plus, {21, 0, 6, 6}}};
    const std::vector<Mark> column{{Kind::filledDot, {1, 0, 4, 4}},
                                   {Kind::filledDot, {1, 7, 4, 4}},
                                   {Kind::filledDot, {1, 14, 4, 4}},
                                   {Kind::plus, {0, 21, 6, 6}}};
    struct Case {
        DockPosition position;
        const std::vector<Mark>& marks;
        QSizeF size;
    };
    const Case cases[] = {{DockPosition::bottom, row, {27, 6}},
                          {DockPosition::top, row, {27, 6}},
                          {DockPosition::left, column, {6, 27}},
                          {DockPosition::right, column, {6, 27}}};
    for (const Case& c : cases) {
        const WindowCountDots dots{.count = 4, .position = c.position, .dotSize = 4, .dotSpacing = 3};
        EXPECT_EQ(dots.marks(), c.marks) << int(c.position);
        EXPECT_EQ(dots.size(), c.size);
    }
    const WindowCountDots two{.count = 2, .position = DockPosition::bottom, .dotSize = 5, .dotSpacing = 3};
    EXPECT_EQ(two.size(), QSizeF(13, 5));
}

TEST(PlusShape, ArmsAreThicknessTimesTheSmallerSide) {
    // Dot size 4 on a card: a 6 x 6 plus with arms 1.8 thick.
    const QPainterPath path = PlusShape{0.3}.path({0, 0, 6, 6});
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 6, 6));
    EXPECT_TRUE(path.contains(QPointF(3, 0.1)));
    EXPECT_TRUE(path.contains(QPointF(2.15, 3)));
    EXPECT_FALSE(path.contains(QPointF(2.05, 1)));  // just outside the vertical arm
    EXPECT_FALSE(path.contains(QPointF(1, 1)));
    const QPolygonF outline = path.toFillPolygon();
    const QPolygonF expected{{2.1, 0}, {3.9, 0}, {3.9, 2.1}, {6, 2.1}, {6, 3.9}, {3.9, 3.9}, {3.9, 6},
                             {2.1, 6}, {2.1, 3.9}, {0, 3.9}, {0, 2.1}, {2.1, 2.1}};
    ASSERT_GE(outline.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(outline[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(outline[i].y(), expected[i].y(), 1e-9) << i;
    }
}

}  // namespace
}  // namespace varomint
