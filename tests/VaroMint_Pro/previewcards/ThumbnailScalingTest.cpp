#include "VaroMint_Pro/previews/cards/AreaScaledImage.h"
#include "VaroMint_Pro/previews/cards/BandedPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace previewcards_test {
namespace {

using namespace varomint;

// A window's content as a capture shows it: a frame line, bars, text and a gradient.
QImage capture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, QColor(40, 90, 160));
    ground.setColorAt(1, QColor(230, 210, 120));
    p.fillRect(image.rect(), ground);
    p.fillRect(QRect(0, 0, size.width(), 40), QColor(245, 245, 245));
    p.setPen(Qt::black);
    for (int line = 0; line < 12; ++line)
        p.drawText(QPoint(30, 80 + 36 * line), QStringLiteral("Line %1 of a document, with some words").arg(line));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            largest = std::max({largest, std::abs(qAlpha(p[x]) - qAlpha(q[x])), std::abs(qRed(p[x]) - qRed(q[x])),
                                std::abs(qGreen(p[x]) - qGreen(q[x])), std::abs(qBlue(p[x]) - qBlue(q[x]))});
    }
    return largest;
}

// The mean difference over all channels of all pixels.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qAlpha(p[x]) - qAlpha(q[x])) + std::abs(qRed(p[x]) - qRed(q[x])) +
                   std::abs(qGreen(p[x]) - qGreen(q[x])) + std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    return sum / (4.0 * a.width() * a.height());
}

TEST(ThumbnailScalingTest, ShrinkingLooksAsQtsSmoothScaling) {
    const struct {
        QSize source;
        QSize target;
    } cases[] = {
        {{1000, 640}, {293, 188}}, {{600, 640}, {176, 188}}, {{1920, 1080}, {300, 169}},
        {{301, 199}, {300, 187}},  {{800, 500}, {400, 250}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height() << " to " << c.target.width()
                                        << "x" << c.target.height());
        const QImage source = capture(c.source);
        const QImage ours = areaScaledImage(source, c.target);
        const QImage qts = source.scaled(c.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_EQ(ours.size(), c.target);
        EXPECT_EQ(ours.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_LT(meanDifference(ours, qts), 1.0);
        EXPECT_LE(largestDifference(ours, qts), 40);
    }
}

// A card's kind of drawing: rounded fills and rings, a circle-clipped image and text.
void drawCardParts(QPainter& p, const QImage& icon) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0.5, 0.5, 149, 69), 14, 14);
    p.fillPath(rounded, QColor(240, 240, 245, 200));
    p.setPen(QPen(QColor(20, 90, 220), 2.5));
    p.drawPath(rounded);
    p.setPen(Qt::black);
    p.drawText(QRectF(40, 10, 100, 50), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("A title in two lines"));
    QPainterPath circle;
    circle.addEllipse(QRectF(6, 20, 28.5, 28.5));
    p.setClipPath(circle, Qt::IntersectClip);
    p.drawImage(QRectF(6, 20, 28.5, 28.5), icon);
}

TEST(ThumbnailScalingTest, ADrawingPaintedInBandsHasTheSamePixels) {
    const QImage icon = capture(QSize(64, 64));
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        QImage whole(QSize(150, 70) * scale, QImage::Format_ARGB32_Premultiplied);
        whole.setDevicePixelRatio(scale);
        whole.fill(Qt::transparent);
        QImage banded = whole.copy();
        {
            QPainter p(&whole);
            drawCardParts(p, icon);
        }
        paintInBands(banded, [&](QPainter& p) { drawCardParts(p, icon); });
        EXPECT_EQ(banded, whole);
    }
}

}  // namespace
}  // namespace previewcards_test
