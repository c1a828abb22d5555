#include "Quellarix/model/WindowFillArea.h"

#include <gtest/gtest.h>

namespace {

using quellarix::WindowFillArea;

TEST(WindowFillArea, RectanglesWithinAVisibleFrame) {
    // Origin bottom left, y up: the top half begins at the middle; odd widths stay fractional.
    const QRectF visible(0, 25, 1441, 875);
    struct Case {
        WindowFillArea area;
        QRectF expected;
    };
    const Case cases[] = {
        {WindowFillArea::full, QRectF(0, 25, 1441, 875)},
        {WindowFillArea::leftHalf, QRectF(0, 25, 720.5, 875)},
        {WindowFillArea::rightHalf, QRectF(720.5, 25, 720.5, 875)},
        {WindowFillArea::topHalf, QRectF(0, 462.5, 1441, 437.5)},
        {WindowFillArea::bottomHalf, QRectF(0, 25, 1441, 437.5)},
        {WindowFillArea::topLeftQuarter, QRectF(0, 462.5, 720.5, 437.5)},
        {WindowFillArea::topRightQuarter, QRectF(720.5, 462.5, 720.5, 437.5)},
        {WindowFillArea::bottomLeftQuarter, QRectF(0, 25, 720.5, 437.5)},
        {WindowFillArea::bottomRightQuarter, QRectF(720.5, 25, 720.5, 437.5)},
    };
    for (const Case& c : cases) {
        const QRectF r = quellarix::frame(c.area, visible);
        SCOPED_TRACE(static_cast<int>(c.area));
        EXPECT_DOUBLE_EQ(r.x(), c.expected.x());
        EXPECT_DOUBLE_EQ(r.y(), c.expected.y());
        EXPECT_DOUBLE_EQ(r.width(), c.expected.width());
        EXPECT_DOUBLE_EQ(r.height(), c.expected.height());
    }
}

TEST(WindowFillArea, OffsetFrameOnASecondDisplay) {
    const QRectF visible(-1920, 100, 1920, 1055);
    const QRectF r = quellarix::frame(WindowFillArea::bottomRightQuarter, visible);
    EXPECT_DOUBLE_EQ(r.x(), -960);
    EXPECT_DOUBLE_EQ(r.y(), 100);
    EXPECT_DOUBLE_EQ(r.width(), 960);
    EXPECT_DOUBLE_EQ(r.height(), 527.5);
}

}  // namespace
