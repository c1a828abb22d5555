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
TEST(DockWindowDrawnShape, TheDrawnRegionHoldsThePixelsDrawnAtLeastHalfOpaque) {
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
        {"half opaque is drawn, less is not",
         [](QPainter& p) {
             p.fillRect(QRect(0, 0, 10, 2), QColor(200, 40, 40, 128));
             p.fillRect(QRect(0, 5, 10, 2), QColor(200, 40, 40, 127));
         },
         QRect(0, 0, 40, 20), QRegion(0, 0, 10, 2)},
        {"a translucent black shadow is left out, opaque black is drawn",
         [](QPainter& p) {
             p.fillRect(QRect(0, 0, 10, 2), QColor(0, 0, 0, 200));
             p.fillRect(QRect(0, 5, 10, 2), Qt::black);
         },
         QRect(0, 0, 40, 20), QRegion(0, 5, 10, 2)},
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

}  // namespace
}  // namespace varomint
