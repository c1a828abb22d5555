#include "VaroMint_Pro/previews/cards/CardShadow.h"
#include "VaroMint_Pro/previews/cards/StretchedImage.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace previewcards_test {
namespace {

using namespace varomint;

// A card's background as the card draws it: a rounded fill and a ring inside its edge.
QImage background(QSize size, double radius) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    p.fillPath(rounded, QColor(200, 200, 210, 180));
    p.setPen(QPen(QColor(20, 90, 220), 2.5));
    p.drawRoundedRect(QRectF(1.25, 1.25, size.width() - 2.5, size.height() - 2.5), radius - 1.25, radius - 1.25);
    return image;
}

TEST(StretchedImageTest, AStretchedDrawingEqualsOneDrawnAtFullSize) {
    const double radius = 14;
    const int reach = 18;
    for (const QSize size : {QSize(240, 180), QSize(37, 300), QSize(500, 37), QSize(38, 38)}) {
        const QSize smallest = size.boundedTo(QSize(2 * reach + 1, 2 * reach + 1));
        EXPECT_EQ(stretchedImage(background(smallest, radius), size, reach), background(size, radius))
            << size.width() << "x" << size.height();
    }
}

TEST(StretchedImageTest, ShadowsAreSharedByCardsOfOneSizeAndFollowTheHighlight) {
    const CardShadow resting{QSize(240, 180), 14, 0, 1};
    const CardShadow::Image first = resting.image();
    const CardShadow::Image again = resting.image();
    ASSERT_FALSE(first.pixmap.isNull());
    EXPECT_EQ(first.pixmap.cacheKey(), again.pixmap.cacheKey());
    // The shadow reaches past the card on every side, deepest below it, and stays in the
    // room the card's effect asks for.
    EXPECT_LT(first.origin.x(), 0);
    EXPECT_GE(first.origin.x(), -CardShadow::kMargin);
    const QImage image = first.pixmap.toImage();
    EXPECT_GE(image.height() + first.origin.y(), 180 + 3);
    EXPECT_LE(image.height() + first.origin.y(), 180 + CardShadow::kMargin);
    const auto alphaAt = [&](const CardShadow::Image& shadow, QPointF inCard) {
        const QImage pixels = shadow.pixmap.toImage();
        return qAlpha(pixels.pixel((inCard - shadow.origin).toPoint()));
    };
    EXPECT_GT(alphaAt(first, QPointF(120, 184)), alphaAt(first, QPointF(120, -4)));
    const CardShadow::Image highlighted = CardShadow{QSize(240, 180), 14, 1, 1}.image();
    EXPECT_NE(highlighted.pixmap.cacheKey(), first.pixmap.cacheKey());
    EXPECT_GT(alphaAt(highlighted, QPointF(120, 192)), alphaAt(first, QPointF(120, 192)));
}

}  // namespace
}  // namespace previewcards_test
