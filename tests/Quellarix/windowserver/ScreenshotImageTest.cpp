#include "Quellarix/windowserver/ScreenshotService.h"

#include "Platform/test/SimScope.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

using quellarix::ScreenshotService;

QImage filled(int w, int h, QImage::Format format, QColor color) {
    QImage image(w, h, format);
    image.fill(color);
    return image;
}

TEST(ScreenshotTransparencyTest, AllZeroAlphaIsTransparent) {
    EXPECT_TRUE(ScreenshotService::isFullyTransparent(filled(40, 40, QImage::Format_ARGB32, Qt::transparent)));
    EXPECT_TRUE(ScreenshotService::isFullyTransparent(
        filled(40, 40, QImage::Format_RGBA8888_Premultiplied, Qt::transparent)));
    EXPECT_TRUE(ScreenshotService::isFullyTransparent(QImage(0, 10, QImage::Format_ARGB32)));
}

// An opaque black window must not read as transparent: the alpha byte is where the format
// keeps it, not the colour byte next to it.
TEST(ScreenshotTransparencyTest, OpaqueBlackIsNotTransparent) {
    for (const auto format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888,
                              QImage::Format_RGBA8888_Premultiplied})
        EXPECT_FALSE(ScreenshotService::isFullyTransparent(filled(40, 40, format, Qt::black))) << format;
}

TEST(ScreenshotTransparencyTest, ImagesWithoutAnAlphaByteAreNeverTransparent) {
    for (const auto format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_RGBA64,
                              QImage::Format_RGBX8888, QImage::Format_Alpha8})
        EXPECT_FALSE(ScreenshotService::isFullyTransparent(filled(40, 40, format, Qt::transparent))) << format;
}

TEST(ScreenshotTransparencyTest, OnlyTheGridIsProbed) {
    // 320 wide: every 20th column; an opaque column between grid points goes unseen.
    QImage wide = filled(320, 320, QImage::Format_ARGB32, Qt::transparent);
    for (int y = 0; y < 320; ++y) wide.setPixelColor(10, y, Qt::red);
    EXPECT_TRUE(ScreenshotService::isFullyTransparent(wide));
    for (int y = 0; y < 320; ++y) wide.setPixelColor(20, y, Qt::red);
    EXPECT_FALSE(ScreenshotService::isFullyTransparent(wide));

    // 20 wide: every column is probed (the row step is 1 as well).
    QImage narrow = filled(20, 20, QImage::Format_ARGB32, Qt::transparent);
    narrow.setPixelColor(13, 7, Qt::red);
    EXPECT_FALSE(ScreenshotService::isFullyTransparent(narrow));
}

TEST(ScreenshotDownsampleTest, FactorOneRedrawsOnlyDeepImages) {
    EXPECT_FALSE(ScreenshotService::downsample(filled(30, 20, QImage::Format_ARGB32, Qt::red), 1));
    EXPECT_FALSE(ScreenshotService::downsample(filled(30, 20, QImage::Format_ARGB32, Qt::red), 0));
    const auto deep = ScreenshotService::downsample(filled(30, 20, QImage::Format_RGBA64, Qt::red), 1);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->size(), QSize(30, 20));
    EXPECT_EQ(deep->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(deep->pixelColor(5, 5), QColor(Qt::red));
}

TEST(ScreenshotDownsampleTest, SidesAreDividedAndAtLeastOne) {
    platform::test::SimScope sim;  // the caching-flags lookup asks the window server
    struct Case {
        int factor;
        QSize expected;
    };
    for (const Case c : {Case{2, {50, 25}}, Case{200, {1, 1}}, Case{34, {2, 1}}}) {
        const auto shrunk = ScreenshotService::downsample(filled(101, 51, QImage::Format_ARGB32, Qt::blue), c.factor);
        ASSERT_TRUE(shrunk) << c.factor;
        EXPECT_EQ(shrunk->size(), c.expected) << c.factor;
        EXPECT_EQ(shrunk->format(), QImage::Format_ARGB32_Premultiplied);
    }
}

}  // namespace
