#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace varomint;
using Style = DockBackgroundStyle;
using Surface = DockBackgroundSurface;

namespace {

TEST(DockBackgroundConfigurationTest, ReadsEverySettingWithItsDefault) {
    platform::test::SimScope sim;
    EXPECT_EQ(DockBackgroundConfiguration::current(), DockBackgroundConfiguration{});
    Defaults::standard().set(SettingsKeys::panelBackgroundBorderWidth(), 2.5);
    Defaults::standard().set(SettingsKeys::dockBackgroundStyle(), Style::solidColor);
    const DockBackgroundConfiguration c = DockBackgroundConfiguration::current();
    EXPECT_EQ(c.panelBorderWidth, 2.5);
    EXPECT_EQ(c.backgroundStyle, Style::solidColor);
}

TEST(DockBackgroundConfigurationTest, ResolvesPerSurface) {
    struct Case {
        const char* what;
        bool dockOnly;
        Style dockStyle, panelStyle;
        Surface surface;
        Style style;
        double backing, overlay, borderWidth;
    };
    const Case cases[] = {
        {"panel shares the dock's style", false, Style::frostedMaterial, Style::liquidGlass, Surface::panel,
         Style::frostedMaterial, 0, 0, 2},
        {"panel's own glass style", true, Style::frostedMaterial, Style::liquidGlass, Surface::panel, Style::liquidGlass,
         0.18, 0, 2},
        {"dock keeps its style", true, Style::frostedMaterial, Style::liquidGlass, Surface::dock, Style::frostedMaterial,
         0, 0.15, 1},
        {"solid dock: no wash, no backing", false, Style::solidColor, Style::liquidGlass, Surface::dock, Style::solidColor,
         0, 0, 1},
        {"clear dock keeps the wash", false, Style::clear, Style::liquidGlass, Surface::dock, Style::clear, 0, 0.15, 1},
        {"clear panel never washes", false, Style::clear, Style::liquidGlass, Surface::panel, Style::clear, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DockBackgroundConfiguration config;
        config.dockOnly = c.dockOnly;
        config.backgroundStyle = c.dockStyle;
        config.panelStyle = c.panelStyle;
        config.panelBorderWidth = 2;
        const DockBackgroundSurfaceModel m = config.surfaceModel(c.surface);
        EXPECT_EQ(m.style, c.style);
        EXPECT_EQ(m.backingOpacity, c.backing);
        EXPECT_EQ(m.lightOverlayOpacity, c.overlay);
        EXPECT_EQ(m.borderWidth, c.borderWidth);
    }
}

QImage paint(const DockBackgroundConfiguration& c, ColorScheme scheme, double radius = 20) {
    QImage image(120, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintDockBackground(p, QRectF(0, 0, 120, 80), radius, c, Surface::panel, scheme);
    return image;
}

TEST(DockBackgroundPainterTest, DrawsTheStyleInsideTheRoundedShape) {
    DockBackgroundConfiguration solid;
    solid.backgroundStyle = Style::solidColor;
    solid.panelBorderWidth = 0;
    const QImage s = paint(solid, ColorScheme::dark);
    EXPECT_EQ(qAlpha(s.pixel(0, 0)), 0);
    EXPECT_EQ(s.pixelColor(60, 40).rgb(), solid.solidColor.color().rgb());
    // Square corners at radius 0.
    EXPECT_EQ(qAlpha(paint(solid, ColorScheme::dark, 0).pixel(0, 0)), 255);

    DockBackgroundConfiguration clear;
    clear.backgroundStyle = Style::clear;
    clear.panelBorderWidth = 0;
    EXPECT_EQ(qAlpha(paint(clear, ColorScheme::light).pixel(60, 40)), 0);

    // Frosted is translucent, and darker in the dark scheme.
    DockBackgroundConfiguration frosted;
    frosted.backgroundStyle = Style::frostedMaterial;
    const QColor light = paint(frosted, ColorScheme::light).pixelColor(60, 40);
    const QColor dark = paint(frosted, ColorScheme::dark).pixelColor(60, 40);
    EXPECT_LT(light.alpha(), 255);
    EXPECT_GT(light.alpha(), 0);
    EXPECT_GT(light.lightness(), dark.lightness());
}

TEST(DockBackgroundPainterTest, TheBorderIsDrawnInsideTheEdgeOnlyWhenItHasWidthAndOpacity) {
    DockBackgroundConfiguration c;
    c.backgroundStyle = Style::clear;
    c.panelBorderWidth = 2;
    c.panelBorderOpacity = 1;
    EXPECT_GT(qAlpha(paint(c, ColorScheme::dark).pixel(60, 0)), 100);
    EXPECT_EQ(qAlpha(paint(c, ColorScheme::dark).pixel(60, 40)), 0);
    c.panelBorderOpacity = 0;
    EXPECT_EQ(qAlpha(paint(c, ColorScheme::dark).pixel(60, 0)), 0);
}

}  // namespace
