#include "VaroMint_Pro/ui/ExactSizeFont.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using varomint::ExactSizeFont;

namespace {

const QString kText = QStringLiteral("Safari Technology Preview");

// The first to the last inked column of `text` drawn with `font` on a clear picture.
int inkWidth(const ExactSizeFont& font, const QString& text) {
    QImage image(480, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        font.drawText(p, QRectF(image.rect()), Qt::AlignCenter, text);
    }
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

// Qt loads fonts only at whole pixel sizes; these measure and draw at the size asked, in
// proportion to the same text at 12.
TEST(ExactSizeFont, MeasuresAndDrawsInProportionToItsFractionalSize) {
    const QFont base = QGuiApplication::font();
    const ExactSizeFont twelve(base, 12);
    const double width12 = twelve.horizontalAdvance(kText);
    const double height12 = twelve.height();
    const int ink12 = inkWidth(twelve, kText);
    ASSERT_GT(ink12, 100);
    for (const double size : {12.1, 12.4, 12.5, 13.7, 9.25, 17.9}) {
        SCOPED_TRACE(size);
        const ExactSizeFont font(base, size);
        EXPECT_NEAR(font.horizontalAdvance(kText), width12 * size / 12, 1);
        EXPECT_NEAR(font.height(), height12 * size / 12, 1);
        EXPECT_NEAR(inkWidth(font, kText), ink12 * size / 12, 1.5);
    }
    EXPECT_GT(ExactSizeFont(base, 12.1).horizontalAdvance(kText), width12 + 0.5) << "12.1 is not drawn at 12";
}

TEST(ExactSizeFont, AWholeSizeIsItsOwnLayoutFontAndAFractionalOneTheNextWholeSizeUp) {
    struct Case {
        double size;
        int pixels;
        double scale;
    };
    const QFont base = QGuiApplication::font();
    for (const Case c : {Case{12, 12, 1}, Case{12.1, 13, 12.1 / 13}, Case{12.5, 13, 12.5 / 13}, Case{0.2, 1, 1},
                       Case{(0.1 + 0.2) * 40, 12, 1}}) {
        const ExactSizeFont font(base, c.size);
        EXPECT_EQ(font.layoutFont().pixelSize(), c.pixels) << c.size;
        EXPECT_DOUBLE_EQ(font.scale(), c.scale) << c.size;
    }
}

TEST(ExactSizeFont, AnElidedTextFitsTheWidthAtTheExactSize) {
    const ExactSizeFont font(QGuiApplication::font(), 12.4);
    for (const double width : {40.0, 80.0, 120.0}) {
        const QString cut = font.elidedText(kText, Qt::ElideRight, width);
        EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
        EXPECT_LE(font.horizontalAdvance(cut), width + 1e-9) << width;
        // Not cut shorter than it must: one more letter would not fit.
        const QString longer = kText.left(cut.size()) + QChar(0x2026);
        EXPECT_GT(font.horizontalAdvance(longer), width) << width;
    }
}

}  // namespace
