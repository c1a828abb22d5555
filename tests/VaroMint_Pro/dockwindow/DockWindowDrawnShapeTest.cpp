#include "VaroMint_Pro/dock/window/DockWindowDrawnShape.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace varomint {
namespace {

QImage clear(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// What the window draws decides its shape, not the rectangles its pieces stand in: a round
// icon leaves its corners out, faint pixels (a shadow, a fading pill) stay out, and only the
// area asked for is read.
TEST(DockWindowDrawnShape, TheDrawnRegionHoldsThePixelsDrawnAtLeastAnEighthOpaque) {
    struct Case {
        const char* what;
        std::function<void(QPainter&)> draw;
        QRect area;
        QRegion expected;
    };
    const QList<Case> cases = {
        {"nothing drawn", [](QPainter&) {}, QRect(0, 0, 40, 20), QRegion()},
        {"an opaque bar",
         [](QPainter& p) { p.fillRect(QRect(5, 10, 20, 4), Qt::red); },
         QRect(0, 0, 40, 20), QRegion(5, 10, 20, 4)},
        {"two bars side by side in the same rows",
         [](QPainter& p) {
             p.fillRect(QRect(2, 3, 4, 5), Qt::red);
             p.fillRect(QRect(10, 3, 4, 5), Qt::blue);
         },
         QRect(0, 0, 40, 20), QRegion(2, 3, 4, 5) + QRegion(10, 3, 4, 5)},
        {"an eighth opaque is drawn, less is not",
         [](QPainter& p) {
             p.fillRect(QRect(0, 0, 10, 2), QColor(200, 40, 40, 32));
             p.fillRect(QRect(0, 5, 10, 2), QColor(200, 40, 40, 31));
         },
         QRect(0, 0, 40, 20), QRegion(0, 0, 10, 2)},
        {"a translucent black shadow is left out, opaque black is drawn",
         [](QPainter& p) {
             p.fillRect(QRect(0, 0, 10, 2), QColor(0, 0, 0, 200));
             p.fillRect(QRect(0, 5, 10, 2), Qt::black);
         },
         QRect(0, 0, 40, 20), QRegion(0, 5, 10, 2)},
        {"a dark colour drawn translucent is no shadow, a near black one is",
         [](QPainter& p) {
             p.fillRect(QRect(0, 0, 10, 2), QColor(70, 50, 80, 70));
             p.fillRect(QRect(0, 5, 10, 2), QColor(16, 16, 16, 70));
         },
         QRect(0, 0, 40, 20), QRegion(0, 0, 10, 2)},
        {"only the area read",
         [](QPainter& p) { p.fillRect(QRect(0, 0, 40, 20), Qt::green); },
         QRect(30, 15, 20, 20), QRegion(30, 15, 10, 5)},
    };
    for (const Case& c : cases) {
        QImage image = clear(QSize(40, 20));
        {
            QPainter p(&image);
            c.draw(p);
        }
        EXPECT_EQ(drawnRegion(image, c.area), c.expected) << c.what;
    }

    // A disc: its corners stay out, its middle row is whole, and its bounds are the disc's.
    QImage disc = clear(QSize(48, 48));
    {
        QPainter p(&disc);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(0, 0, 48, 48));
    }
    const QRegion drawn = drawnRegion(disc, disc.rect());
    EXPECT_FALSE(drawn.contains(QPoint(1, 1)));
    EXPECT_FALSE(drawn.contains(QPoint(46, 46)));
    EXPECT_TRUE(drawn.contains(QRect(0, 23, 48, 2)));
    EXPECT_EQ(drawn.boundingRect(), QRect(0, 0, 48, 48));

    QImage opaque(QSize(8, 8), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    EXPECT_TRUE(drawnRegion(opaque, opaque.rect()).isEmpty()) << "a store without alpha is not read";
}

// Without translucency the screen shows a pixel's premultiplied channels as they are: a faint
// card over the desktop would stand dark. What is drawn is made opaque over the backdrop given;
// what is left out (clear, faint, shadow) and what lies outside the area stay as they were.
TEST(DockWindowDrawnShape, WhatIsDrawnIsMadeOpaqueOverTheBackdrop) {
    QImage image = clear(QSize(40, 20));
    {
        QPainter p(&image);
        p.fillRect(QRect(0, 0, 10, 2), QColor(100, 100, 100, 128));  // a translucent grey card
        p.fillRect(QRect(0, 5, 10, 2), QColor(0, 0, 0, 120));      // a shadow
        p.fillRect(QRect(0, 10, 10, 2), QColor(10, 200, 10));      // opaque
        p.fillRect(QRect(30, 0, 10, 2), QColor(200, 100, 40, 64)); // outside the area
    }
    const QRegion drawn = makeDrawnOpaque(image, QRect(0, 0, 20, 20), QColor(240, 240, 240));
    EXPECT_EQ(drawn, QRegion(0, 0, 10, 2) + QRegion(0, 10, 10, 2));
    const QColor card = image.pixelColor(3, 1);
    EXPECT_EQ(card.alpha(), 255);
    // Half grey over the light backdrop, as a compositor would show it over the dock.
    EXPECT_NEAR(card.red(), 170, 3);
    EXPECT_NEAR(card.green(), 170, 3);
    EXPECT_NEAR(card.blue(), 170, 3);
    EXPECT_EQ(image.pixelColor(3, 6).alpha(), 120) << "the shadow is left as it is";
    EXPECT_EQ(image.pixelColor(3, 11), QColor(10, 200, 10));
    EXPECT_EQ(image.pixelColor(33, 1).alpha(), 64) << "outside the area nothing is touched";
}

}  // namespace
}  // namespace varomint
