#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceActionPreview.h"

#include <QImage>

#include <gtest/gtest.h>

namespace settingspreviews_test {
namespace {

using varomint::PreviewAction;
using varomint::PreviewAppearanceActionPreview;
using A = PreviewAction;

TEST(PreviewAppearanceActionPreviewTest, GlyphsStandSixPointsApartOnOneLineInsideAnOptionalPill) {
    platform::test::SimScope sim;
    const struct {
        QList<PreviewAction> actions;
        bool pill;
        double size;
        QSize expected;
    } cases[] = {
        {{}, false, 16, {0, 0}},
        // Only the pill's padding remains.
        {{}, true, 16, {16, 8}},
        {{A::close}, false, 16, {16, 16}},
        {{A::quit, A::close, A::minimize}, false, 20, {72, 20}},
        {{A::quit, A::close, A::minimize}, true, 20, {88, 28}},
        {{A::quit, A::close, A::minimize}, true, 11, {61, 19}},
    };
    for (const auto& c : cases) {
        PreviewAppearanceActionPreview preview(c.actions, false, c.pill, c.size);
        EXPECT_EQ(preview.sizeHint(), c.expected) << c.actions.size() << " " << c.pill << " " << c.size;
        preview.resize(c.expected);
        const QList<QRectF> rects = preview.glyphRects();
        ASSERT_EQ(rects.size(), c.actions.size());
        for (qsizetype i = 0; i < rects.size(); ++i) {
            EXPECT_EQ(rects[i].size(), QSizeF(c.size, c.size));
            EXPECT_DOUBLE_EQ(rects[i].center().y(), c.expected.height() / 2.0);
            if (i > 0) {
                EXPECT_DOUBLE_EQ(rects[i].left() - rects[i - 1].right(), 6);
            }
        }
        if (c.pill) {
            EXPECT_EQ(preview.pillRect(), QRectF(QPointF(0, 0), QSizeF(c.expected)));
        } else {
            EXPECT_TRUE(preview.pillRect().isEmpty());
        }
    }
}

TEST(PreviewAppearanceActionPreviewTest, ThePillIsDrawnAroundTheGlyphsOnlyInPillStyle) {
    platform::test::SimScope sim;
    auto drawn = [](bool pill) {
        PreviewAppearanceActionPreview preview({A::close, A::minimize}, false, pill, 16);
        preview.resize(preview.sizeHint() + QSize(0, 0));
        QImage image(preview.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        preview.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const QImage bare = drawn(false);
    const QImage pill = drawn(true);
    // Between the two glyphs: bare shows nothing, the pill its material.
    EXPECT_EQ(qAlpha(bare.pixel(16 + 3, 8)), 0);
    EXPECT_GT(qAlpha(pill.pixel(8 + 16 + 3, 12)), 0);
    // Every glyph draws something at its centre.
    EXPECT_GT(qAlpha(bare.pixel(8, 8)), 0);
    EXPECT_GT(qAlpha(bare.pixel(16 + 6 + 8, 8)), 0);
}

}  // namespace
}  // namespace settingspreviews_test
