#include "VaroMint_Pro/dock/view/row/OverflowFeatherMask.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using varomint::DockPosition;
using varomint::MagnificationStyle;
using varomint::OverflowFeatherMask;

namespace {

// Icon 48, magnification on at 2, no bounce, outward room or dots, a gap of 4: the fade is 9.6,
// the growth away from the edge 48 and the end room 64.
OverflowFeatherMask magnifying() {
    OverflowFeatherMask m;
    m.magnification.iconSize = 48;
    m.magnification.isEnabled = true;
    m.magnification.magnificationScale = 2;
    m.fixedContentGap = 4;
    return m;
}

void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

TEST(OverflowFeatherMaskTest, GeometryReachesBeyondTheRowForEachCase) {
    struct Case {
        const char* name;
        std::function<void(OverflowFeatherMask&)> setup;
        double lateralLeading, lateralTrailing;
        QSizeF row;
        QRectF expected;  // x, y, width, height
    };
    const Case cases[] = {
        {"at rest", [](OverflowFeatherMask&) {}, 0, 0, {500, 60}, {0, -48, 500, 108}},
        {"leading end scrolls",
         [](OverflowFeatherMask& m) { m.scrollEdges = {.canScrollLeading = true, .leadingRemaining = 100}; }, 0, 0,
         {500, 60}, {-9.6, -48, 509.6, 108}},
        {"trailing extras that do not push",
         [](OverflowFeatherMask& m) {
             m.scrollEdges = {.canScrollLeading = true, .leadingRemaining = 100};
             m.hasTrailingExtras = true;
         },
         0, 0, {500, 60}, {-9.6, -48, 573.6, 108}},
        {"trailing extras that push",
         [](OverflowFeatherMask& m) {
             m.scrollEdges = {.canScrollLeading = true, .leadingRemaining = 100};
             m.hasTrailingExtras = true;
             m.pushesTrailingExtras = true;
         },
         0, 0, {500, 60}, {-9.6, -48, 513.6, 108}},
        {"lateral spread", [](OverflowFeatherMask&) {}, 20, 10, {500, 60}, {-20, -48, 530, 108}},
        {"wave", [](OverflowFeatherMask& m) { m.magnification.style = MagnificationStyle::wave; }, 0, 0, {500, 60},
         {0, -64.8, 500, 124.8}},
        {"right dock", [](OverflowFeatherMask& m) { m.dockPosition = DockPosition::right; }, 0, 0, {60, 500},
         {-48, 0, 108, 500}},
        {"left dock with dots", [](OverflowFeatherMask& m) {
             m.dockPosition = DockPosition::left;
             m.reservesDotIndicatorSpace = true;
         }, 0, 0, {60, 500}, {-5, 0, 113, 500}},
        {"top dock with outward overflow", [](OverflowFeatherMask& m) {
             m.dockPosition = DockPosition::top;
             m.outwardOverflow = 10;
         }, 0, 0, {500, 60}, {0, -10, 500, 118}},
        // Without magnification the growth is the bounce alone and the end room 0: the end that
        // cannot scroll keeps only the gap.
        {"magnification off", [](OverflowFeatherMask& m) {
             m.magnification.isEnabled = false;
             m.bounceOverflow = 7.2;
             m.scrollEdges = {.canScrollLeading = true, .leadingRemaining = 100};
             m.hasTrailingExtras = true;
         }, 0, 0, {500, 60}, {-9.6, -7.2, 513.6, 67.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverflowFeatherMask m = magnifying();
        c.setup(m);
        expectRect(m.maskGeometry(c.row.width(), c.row.height(), c.lateralLeading, c.lateralTrailing, 0, 0),
                   c.expected);
    }
}

TEST(OverflowFeatherMaskTest, FadesOnlyAtAnEndThatCanScroll) {
    OverflowFeatherMask m = magnifying();
    EXPECT_EQ(m.feather().leadingFadeOpacity, 0);
    EXPECT_EQ(m.feather().trailingFadeOpacity, 0);
    m.scrollEdges = {.canScrollLeading = true, .leadingRemaining = 100};
    EXPECT_DOUBLE_EQ(*m.feather().leadingFadeDistance, 9.6);
    EXPECT_EQ(m.feather().leadingFadeOpacity, 1);
    EXPECT_DOUBLE_EQ(*m.feather().trailingFadeDistance, 0);
    EXPECT_EQ(m.feather().trailingFadeOpacity, 0);
    // Beside other content the fade may reach an icon further.
    m.hasLeadingExtras = true;
    EXPECT_DOUBLE_EQ(*m.feather().leadingFadeDistance, 57.6);
}

TEST(OverflowFeatherMaskTest, ARowUnderAPointIsNotClippedAndALiveSpreadWidensThePaintedMask) {
    OverflowFeatherMask m = magnifying();
    EXPECT_FALSE(m.liveRect({0.5, 60}).has_value());
    EXPECT_FALSE(m.liveRect({500, 0}).has_value());

    // Painted into an image with room around the row: the mask covers the spread, nothing else.
    m.lateralLeading = 20;
    QImage image(700, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(100, 100);  // the row's top-left
        m.paint(p, {500, 60});
    }
    EXPECT_GT(qAlpha(image.pixel(100 - 19, 120)), 200);  // inside the leading spread
    EXPECT_EQ(qAlpha(image.pixel(100 - 21, 120)), 0);
    EXPECT_GT(qAlpha(image.pixel(350, 100 - 47)), 200);  // room for the magnified icons
    EXPECT_EQ(qAlpha(image.pixel(350, 100 - 49)), 0);
    EXPECT_EQ(qAlpha(image.pixel(350, 161)), 0);  // nothing toward the edge
}

}  // namespace
