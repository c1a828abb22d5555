#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/background/CardGlimmerEnvironment.h"
#include "VaroMint_Pro/ui/background/WidgetCardCustomBackground.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace varomint;
using Fill = WidgetCardBackgroundFill;
using Card = WidgetCardCustomBackground;

namespace {

TEST(WidgetCardCustomBackgroundTest, BaseLayerByFill) {
    const ColorScheme scheme = ColorScheme::light;
    const QColor wash = primaryColor(scheme);
    struct Case {
        const char* what;
        Card::Look look;
        std::optional<QColor> base;
    };
    const Case cases[] = {
        {"standard draws no base", {Fill::standard, {1, 0, 0}, std::nullopt, 1, 0.7, 12}, std::nullopt},
        {"solid colour at the opacity", {Fill::solidColor, {1, 0, 0}, std::nullopt, 1, 0.7, 12},
         QColor::fromRgbF(1, 0, 0, 0.7f)},
        {"picture without a path: the plain wash", {Fill::image, {1, 0, 0}, std::nullopt, 1, 0.7, 12},
         QColor::fromRgbF(wash.redF(), wash.greenF(), wash.blueF(), wash.alphaF() * 0.08f)},
        {"picture with a path: the picture, no flat base", {Fill::image, {1, 0, 0}, QStringLiteral("/x.png"), 1, 0.7, 12},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto base = Card::baseColor(c.look, scheme);
        ASSERT_EQ(base.has_value(), c.base.has_value());
        if (base) {
            EXPECT_EQ(base->rgb(), c.base->rgb());
            EXPECT_NEAR(base->alphaF(), c.base->alphaF(), 0.004);
        }
    }
}

// A missing picture leaves only the hover wash, the accent border and the glimmer.
TEST(WidgetCardCustomBackgroundTest, MissingPictureShowsNoBaseLayer) {
    platform::test::SimScope sim;
    Defaults::standard().set(SettingsKeys::customAccentColor(), CodableColor{0, 0, 1});
    Card::Look look{Fill::image, {1, 0, 0}, sim.sandbox() + QStringLiteral("/gone.png"), 1, 1, 10};
    Card card(look, false);
    card_glimmer::setEnabled(card, false);
    card.resize(60, 40);
    card.show();
    sim.exec().runUntilIdle();
    EXPECT_FALSE(card.imageCache().cachedImage());
    EXPECT_EQ(card.imageCache().cachedPath(), look.imagePath);
    QImage picture(60, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    card.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(picture.pixel(30, 20)), 0);  // the middle is empty
    const QRgb border = picture.pixel(30, 0);  // the top border: accent at 0.3
    EXPECT_GT(qBlue(border), 0);
    EXPECT_NEAR(qAlpha(border) / 255.0, 0.3, 0.03);
}

}  // namespace
