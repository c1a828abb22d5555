#include "VaroMint_Pro/dock/motion/magnification/SettledPictureDraw.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace varomint;

namespace {

// A picture at twice the device's density with detail a scaled drawing blends: a gradient and
// a one-pixel grid.
QPixmap boostedPicture(int shade) {
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 7 == 0 ? qRgba(0, 0, 0, 0)
                                                  : qPremultiply(qRgba(2 * x, shade, 2 * y, 120 + x + y / 2)));
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(2);
    return picture;
}

QImage canvas() {
    QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(30, 60, 90, 255));
    return image;
}

struct Placement {
    QPointF painterOffset;
    QRectF target;
    qreal opacity;
};

// Drawn once directly and twice through the settled draw: the second is the kept copy.
QImage drawnDirectly(const QPixmap& picture, const Placement& at) {
    QImage out = canvas();
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(at.painterOffset);
    p.setOpacity(at.opacity);
    p.drawPixmap(at.target, picture, QRectF(picture.rect()));
    return out;
}

QImage drawnSettled(SettledPictureDraw& draw, const QPixmap& picture, const Placement& at) {
    QImage out = canvas();
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(at.painterOffset);
    p.setOpacity(at.opacity);
    draw.draw(p, at.target, picture);
    return out;
}

}  // namespace

TEST(SettledPictureDrawTest, ATileAtRestIsCopiedFromItsKeptDrawingWithTheSamePixels) {
    const QPixmap picture = boostedPicture(90);
    for (const Placement& at : {Placement{{0, 0}, {10, 12, 48, 48}, 1.0}, Placement{{3, 5}, {10.37, 12.81, 48, 48}, 1.0},
                                Placement{{7, 2}, {4.5, 6.25, 53.3, 41.7}, 0.6}}) {
        SCOPED_TRACE(testing::Message() << at.target.x() << "," << at.target.y() << " " << at.target.width());
        SettledPictureDraw draw;
        const QImage expected = drawnDirectly(picture, at);
        EXPECT_EQ(drawnSettled(draw, picture, at), expected);
        EXPECT_FALSE(draw.drewKept());
        EXPECT_EQ(drawnSettled(draw, picture, at), expected);
        EXPECT_TRUE(draw.drewKept());
        EXPECT_EQ(drawnSettled(draw, picture, at), expected);
        EXPECT_TRUE(draw.drewKept());
    }
}

TEST(SettledPictureDrawTest, APictureMovedByAFractionResizedOrChangedIsDrawnAfreshAndKeptAgain) {
    SettledPictureDraw draw;
    QPixmap picture = boostedPicture(90);
    const Placement at{{2, 2}, {10.5, 10.5, 48, 48}, 1.0};
    drawnSettled(draw, picture, at);
    drawnSettled(draw, picture, at);
    ASSERT_TRUE(draw.drewKept());

    // Moved by whole pixels, it draws the same pixels elsewhere; by a fraction, others.
    const Placement wholePixels{{5, 2}, {10.5, 8.5, 48, 48}, 1.0};
    EXPECT_EQ(drawnSettled(draw, picture, wholePixels), drawnDirectly(picture, wholePixels));
    EXPECT_TRUE(draw.drewKept());
    const Placement moved{{2, 2}, {11.25, 10.5, 48, 48}, 1.0};
    EXPECT_EQ(drawnSettled(draw, picture, moved), drawnDirectly(picture, moved));
    EXPECT_FALSE(draw.drewKept());
    const Placement larger{{2, 2}, {11.25, 10.5, 49, 49}, 1.0};
    EXPECT_EQ(drawnSettled(draw, picture, larger), drawnDirectly(picture, larger));
    EXPECT_FALSE(draw.drewKept());

    const QPixmap other = boostedPicture(200);
    EXPECT_EQ(drawnSettled(draw, other, moved), drawnDirectly(other, moved));
    EXPECT_FALSE(draw.drewKept());
    EXPECT_EQ(drawnSettled(draw, other, moved), drawnDirectly(other, moved));
    EXPECT_TRUE(draw.drewKept());

    // Painted on in place: the kept drawing is not shown again.
    {
        QPainter p(&picture);
        p.fillRect(QRect(0, 0, 20, 20), Qt::red);
    }
    EXPECT_EQ(drawnSettled(draw, picture, at), drawnDirectly(picture, at));
    EXPECT_FALSE(draw.drewKept());
    EXPECT_EQ(drawnSettled(draw, picture, at), drawnDirectly(picture, at));
    EXPECT_TRUE(draw.drewKept());
}

TEST(SettledPictureDrawTest, APainterThatScalesToItsDeviceDrawsDirectly) {
    SettledPictureDraw draw;
    const QPixmap picture = boostedPicture(90);
    for (int i = 0; i < 2; ++i) {
        QImage out = canvas();
        QPainter p(&out);
        p.scale(1.5, 1.5);
        draw.draw(p, QRectF(4, 4, 30, 30), picture);
        EXPECT_FALSE(draw.drewKept());
    }
}
