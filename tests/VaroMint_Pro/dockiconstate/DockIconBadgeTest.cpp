#include "VaroMint_Pro/ui/DockAdornmentFontCache.h"
#include "VaroMint_Pro/dock/icons/DockAdornmentText.h"
#include "VaroMint_Pro/dock/icons/DockIconBadge.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace varomint {
namespace {

// The width of what `text` puts on a clear picture, from its first to its last inked column.
int inkWidth(const DockAdornmentText& text) {
    QImage image(480, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        text.paint(p, QRectF(image.rect()), Qt::black);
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

TEST(DockIconBadge, MetricsPerIconAndTextSize) {
    struct Case {
        const char* name;
        std::optional<qint64> count;
        double icon, text, scale;
        double fontSize, height, fitWidth;
        std::optional<QString> label;
        QSizeF size;
    };
    const Case cases[] = {
        {"7 on a 48 icon", 7, 48, 10, 1, 11.04, 17.28, 12.28, "7", {17.28, 17.28}},
        {"99", 99, 48, 10, 1, 11.04, 17.28, 15.8976, "99", {20.8976, 17.28}},
        {"100", 100, 48, 10, 1, 11.04, 17.28, 23.8464, "99+", {28.8464, 17.28}},
        {"5000", 5000, 48, 10, 1, 11.04, 17.28, 23.8464, "99+", {28.8464, 17.28}},
        {"0", 0, 48, 10, 1, 11.04, 17.28, 12.28, "0", {17.28, 17.28}},
        {"negative", -4, 48, 10, 1, 11.04, 17.28, 15.8976, "-4", {20.8976, 17.28}},
        {"dot", std::nullopt, 48, 10, 1, 11.04, 17.28, 0, std::nullopt, {10.368, 10.368}},
        // The text box is at least 9 x 1.18 high: taller than the badge on a small icon.
        {"small icon", 3, 16, 9, 1, 6, 10, 5, "3", {10, 10.62}},
        {"large icon", 3, 128, 18, 1, 29.44, 46.08, 41.08, "3", {46.08, 46.08}},
        {"magnified", 7, 48, 10, 2, 11.04, 17.28, 24.56, "7", {34.56, 34.56}},
        {"scale below 1", 7, 48, 10, 0, 11.04, 17.28, 12.28, "7", {17.28, 17.28}},
        {"dot magnified", std::nullopt, 48, 10, 1.5, 11.04, 17.28, 0, std::nullopt, {15.552, 15.552}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = DockIconBadge{c.count, c.icon, c.text, c.scale}.metrics();
        EXPECT_NEAR(m.fontSize, c.fontSize, 1e-9);
        EXPECT_NEAR(m.height, c.height, 1e-9);
        EXPECT_NEAR(m.fitWidth, c.fitWidth, 1e-9);
        EXPECT_EQ(m.label, c.label);
        EXPECT_NEAR(m.size.width(), c.size.width(), 1e-9);
        EXPECT_NEAR(m.size.height(), c.size.height(), 1e-9);
        EXPECT_EQ(m.shadowRadius, 2 * std::max(1.0, c.scale));
        EXPECT_EQ(m.shadowOffset, QPointF(0, std::max(1.0, c.scale)));
    }
}

TEST(DockAdornmentFontCache, KeysInHalfPointStepsOfTheClampedSize) {
    using W = DockAdornmentFontWeight;
    struct Case {
        double size;
        int key;
    };
    for (const Case c : {Case{4, 18}, Case{9, 18}, Case{30, 36}, Case{12.1, 24}, Case{12.2, 24}, Case{12.25, 25},
                         Case{12.75, 26}, Case{18, 36}}) {
        EXPECT_EQ(DockAdornmentFontCache::keyFor(W::medium, c.size).size, c.key) << c.size;
    }
    DockAdornmentFontCache cache;
    const ExactSizeFont first = cache.font(W::regular, 4);
    EXPECT_EQ(cache.font(W::regular, 9), first);
    EXPECT_EQ(cache.count(), 1);
    cache.font(W::regular, 30);
    cache.font(W::bold, 30);
    EXPECT_EQ(cache.count(), 3);
    cache.font(W::regular, 12.1);
    cache.font(W::regular, 12.2);
    EXPECT_EQ(cache.count(), 4);
    cache.font(W::regular, 12.25);
    EXPECT_EQ(cache.count(), 5);
    EXPECT_EQ(cache.font(W::bold, 30).layoutFont().weight(), QFont::Bold);
}

TEST(DockAdornmentFontCache, StartsOverWhenFull) {
    using W = DockAdornmentFontWeight;
    DockAdornmentFontCache cache;
    // 19 half-point steps times the weights give more than the 33 it keeps.
    int made = 0;
    for (const W weight : {W::regular, W::medium}) {
        for (int step = 18; step <= 36 && made < 33; ++step, ++made) cache.font(weight, step / 2.0);
    }
    EXPECT_EQ(cache.count(), 33);
    cache.font(W::medium, 9);  // held: no clearing
    EXPECT_EQ(cache.count(), 33);
    cache.font(W::bold, 9);
    EXPECT_EQ(cache.count(), 1);
}

// Fonts load only at whole pixel sizes; a text asked at a fractional size still measures and
// draws at that size, in proportion to the same text at a whole size.
TEST(DockAdornmentText, AFixedSizeTextMeasuresAndDrawsAtItsFractionalSize) {
    const auto at = [](double size) {
        return DockAdornmentText{QStringLiteral("Safari Technology Preview"), size, DockAdornmentFontWeight::regular, 1,
                                 std::nullopt};
    };
    // Each size in a half-point step of its own: within one step the first size asked wins.
    const double measured11 = at(11).boxSize().width();
    const int drawn11 = inkWidth(at(11));
    ASSERT_GT(drawn11, 100);
    for (const double size : {12.1, 12.4, 12.75, 9.6, 17.3}) {
        SCOPED_TRACE(size);
        EXPECT_NEAR(at(size).boxSize().width(), measured11 * size / 11, 1);
        EXPECT_NEAR(inkWidth(at(size)), drawn11 * size / 11, 1.5);
    }
    EXPECT_EQ(at(12.2).boxSize().width(), at(12.1).boxSize().width()) << "12.2 shares the step of 12.1";
}

TEST(DockAdornmentText, FitBoxFollowsSizeAndRenderScale) {
    struct Case {
        double size, scale, width;
        QSizeF box;
    };
    const Case cases[] = {{12, 2, 80, {80, 28.32}}, {12, 0.5, 80, {80, 14.16}}, {12, 1, 80, {80, 14.16}},
                          {4, 1, 20, {20, 10.62}},  {4, 3, 20, {20, 31.86}},    {30, 1, 20, {20, 21.24}}};
    for (const Case& c : cases) {
        const DockAdornmentText text{"12", c.size, DockAdornmentFontWeight::medium, c.scale, c.width};
        EXPECT_NEAR(text.boxSize().width(), c.box.width(), 1e-9);
        EXPECT_NEAR(text.boxSize().height(), c.box.height(), 1e-9) << c.size << " " << c.scale;
    }
}

TEST(DockAdornmentText, FittedTextShrinksTheLargeFontToTheTighterBound) {
    const auto& big = DockAdornmentText::fitFont(DockAdornmentFontWeight::medium);
    EXPECT_EQ(big.pixelSize(), 500);
    const DockAdornmentText wide{"7", 12, DockAdornmentFontWeight::medium, 1, 1000};
    const DockAdornmentText narrow{"99+", 12, DockAdornmentFontWeight::medium, 1, 10};
    // A wide box is bound by its height, a narrow one by its width.
    EXPECT_LT(wide.fitScale(), 14.16 / 500 * 1.01);
    EXPECT_GT(wide.fitScale(), narrow.fitScale());
    const DockAdornmentText tiny{"a very long label", 9, DockAdornmentFontWeight::bold, 1, 0.001};
    EXPECT_EQ(tiny.fitScale(), 0.01);
    const DockAdornmentText fixed{"x", 12, DockAdornmentFontWeight::bold, 1, std::nullopt};
    EXPECT_EQ(fixed.fitScale(), 1);
}

}  // namespace
}  // namespace varomint
