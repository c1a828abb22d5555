#include "GlassSystem.h"
#include "support/KeptPicture.h"

#include "Platform/sim/SimCompositing.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace varomint;
using Style = DockBackgroundStyle;
using Surface = DockBackgroundSurface;
using F = DockLiquidGlassFlavor;
using varomint::test::GlassSystem;

TEST(DockBackgroundSurfaceModelTest, ResolvesEveryFieldPerSurface) {
    DockBackgroundConfiguration c;
    c.borderOpacity = 0.4;
    c.borderWidth = 3;
    c.panelBorderOpacity = 0.7;
    c.panelBorderWidth = 2;
    c.lightOverlayOpacity = 0.25;
    c.material = DockBackgroundMaterial::thick;
    c.liquidGlassFlavor = F::sidebar;
    c.glassBackingOpacity = 0.3;
    c.solidColor = {0.2, 0.4, 0.6};
    struct Case {
        bool dockOnly;
        Style dockStyle, panelStyle;
        Surface surface;
        Style style;
        double backing, wash, borderOpacity, borderWidth;
    };
    const Case cases[] = {
        // dockOnly off: panels draw the dock's style, with their own border.
        {false, Style::liquidGlass, Style::solidColor, Surface::dock, Style::liquidGlass, 0.3, 0, 0.4, 3},
        {false, Style::liquidGlass, Style::solidColor, Surface::panel, Style::liquidGlass, 0.3, 0, 0.7, 2},
        {false, Style::frostedMaterial, Style::liquidGlass, Surface::dock, Style::frostedMaterial, 0, 0.25, 0.4, 3},
        {false, Style::frostedMaterial, Style::liquidGlass, Surface::panel, Style::frostedMaterial, 0, 0, 0.7, 2},
        {false, Style::clear, Style::liquidGlass, Surface::dock, Style::clear, 0, 0.25, 0.4, 3},
        {false, Style::solidColor, Style::liquidGlass, Surface::dock, Style::solidColor, 0, 0, 0.4, 3},
        // dockOnly on: the panel style on panels, the dock keeps its own.
        {true, Style::frostedMaterial, Style::liquidGlass, Surface::panel, Style::liquidGlass, 0.3, 0, 0.7, 2},
        {true, Style::frostedMaterial, Style::liquidGlass, Surface::dock, Style::frostedMaterial, 0, 0.25, 0.4, 3},
        {true, Style::liquidGlass, Style::clear, Surface::panel, Style::clear, 0, 0, 0.7, 2},
        {true, Style::liquidGlass, Style::solidColor, Surface::dock, Style::liquidGlass, 0.3, 0, 0.4, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "dockOnly " << k.dockOnly << ", dock " << int(k.dockStyle) << ", panel "
                                        << int(k.panelStyle) << ", surface " << int(k.surface));
        c.dockOnly = k.dockOnly;
        c.backgroundStyle = k.dockStyle;
        c.panelStyle = k.panelStyle;
        const DockBackgroundSurfaceModel m = c.surfaceModel(k.surface);
        const DockBackgroundSurfaceModel expected{.style = k.style,
                                                  .material = DockBackgroundMaterial::thick,
                                                  .glassFlavor = F::sidebar,
                                                  .borderOpacity = k.borderOpacity,
                                                  .borderWidth = k.borderWidth,
                                                  .backingOpacity = k.backing,
                                                  .lightOverlayOpacity = k.wash,
                                                  .solidColor = {0.2, 0.4, 0.6}};
        EXPECT_EQ(m, expected);
    }
}

// `src` laid over `dst`, as the painter's source-over does.
QColor over(const QColor& dst, const QColor& src) {
    const double sa = src.alphaF(), da = dst.alphaF();
    const double a = sa + da * (1 - sa);
    if (a <= 0) return QColor(0, 0, 0, 0);
    auto mix = [&](double s, double d) { return (s * sa + d * da * (1 - sa)) / a; };
    QColor out;
    out.setRgbF(float(mix(src.redF(), dst.redF())), float(mix(src.greenF(), dst.greenF())),
                float(mix(src.blueF(), dst.blueF())), float(a));
    return out;
}

QColor alpha(QColor c, double a) {
    c.setAlphaF(float(a));
    return c;
}

void expectNear(const QColor& actual, const QColor& expected) {
    EXPECT_NEAR(actual.alpha(), expected.alpha(), 2);
    if (expected.alpha() == 0) return;
    EXPECT_NEAR(actual.red(), expected.red(), 3);
    EXPECT_NEAR(actual.green(), expected.green(), 3);
    EXPECT_NEAR(actual.blue(), expected.blue(), 3);
}

class DockBackgroundViewTest : public testing::Test {
protected:
    // The view drawn alone, at 1x.
    QImage grab(DockBackgroundView& view, QSize size = {240, 64}) {
        view.resize(size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, {}, {}, QWidget::DrawChildren);
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    DockBackgroundConfiguration borderless(Style style) {
        DockBackgroundConfiguration c;
        c.backgroundStyle = style;
        c.borderWidth = 0;
        c.panelBorderWidth = 0;
        return c;
    }

    platform::test::SimScope sim;
    GlassSystem noGlass;
    LiquidGlass lookups{noGlass.resolver};
};

TEST_F(DockBackgroundViewTest, DrawsEachStyleWithItsBackingAndWash) {
    struct Case {
        Style style;
        Surface surface;
        ColorScheme scheme;
    };
    const Case cases[] = {
        {Style::liquidGlass, Surface::dock, ColorScheme::light},   {Style::liquidGlass, Surface::panel, ColorScheme::dark},
        {Style::frostedMaterial, Surface::dock, ColorScheme::light}, {Style::frostedMaterial, Surface::dock, ColorScheme::dark},
        {Style::frostedMaterial, Surface::panel, ColorScheme::light}, {Style::solidColor, Surface::dock, ColorScheme::light},
        {Style::clear, Surface::dock, ColorScheme::light},         {Style::clear, Surface::dock, ColorScheme::dark},
        {Style::clear, Surface::panel, ColorScheme::light},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "style " << int(k.style) << ", surface " << int(k.surface) << ", scheme "
                                        << int(k.scheme));
        DockBackgroundConfiguration c = borderless(k.style);
        c.solidColor = {0.5, 0.25, 0.75};
        DockBackgroundView view(16, c, k.surface, k.scheme);
        view.setLiquidGlass(lookups);
        const QImage image = grab(view);

        // Expected from the layers: backing (glass only), fill, then the wash (dock, light,
        // frosted or clear only).
        QColor expected(0, 0, 0, 0);
        if (k.style == Style::liquidGlass) expected = over(expected, alpha(windowBackgroundColor(k.scheme), 0.18));
        if (k.style == Style::liquidGlass || k.style == Style::frostedMaterial)
            expected = over(expected, materialFill(DockBackgroundMaterial::ultraThin, k.scheme));
        if (k.style == Style::solidColor) expected = QColor::fromRgbF(0.5f, 0.25f, 0.75f);
        const bool washed = k.surface == Surface::dock && k.scheme == ColorScheme::light &&
                            (k.style == Style::frostedMaterial || k.style == Style::clear);
        if (washed) expected = over(expected, alpha(Qt::white, 0.15));
        expectNear(image.pixelColor(120, 32), expected);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "outside the rounded corner";
    }
}

TEST_F(DockBackgroundViewTest, TheBorderNeedsWidthAndOpacityAndUsesTheSurfacesOwn) {
    DockBackgroundConfiguration c = borderless(Style::clear);
    c.borderWidth = 4;
    c.borderOpacity = 1;
    c.panelBorderWidth = 0;
    c.panelBorderOpacity = 1;
    DockBackgroundView dock(0, c, Surface::dock, ColorScheme::dark);
    const QImage drawn = grab(dock);
    EXPECT_EQ(drawn.pixelColor(120, 1).rgb(), systemGrayColor(ColorScheme::dark).rgb()) << "inside the edge";
    EXPECT_EQ(drawn.pixelColor(120, 3).rgb(), systemGrayColor(ColorScheme::dark).rgb()) << "4 points wide";
    EXPECT_EQ(qAlpha(drawn.pixel(120, 5)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 255) << "square corners at radius 0, border included";

    DockBackgroundView panel(0, c, Surface::panel, ColorScheme::dark);
    EXPECT_EQ(qAlpha(grab(panel).pixel(120, 1)), 0) << "panels take the panel border width, 0 here";
    c.borderOpacity = 0;
    dock.setConfiguration(c);
    EXPECT_EQ(qAlpha(grab(dock).pixel(120, 1)), 0) << "opacity 0: no border";
}

TEST_F(DockBackgroundViewTest, SystemGlassDrawsItsRimWhateverTheWidthAndNeverWithoutOne) {
    GlassSystem system;
    system.offerPrivate({F::controlCenter}, true);
    LiquidGlass glass(system.resolver);
    DockBackgroundConfiguration c;
    c.borderWidth = 6;
    c.borderOpacity = 1;
    DockBackgroundView view(0, c, Surface::dock, ColorScheme::dark);
    view.setLiquidGlass(glass);
    const QImage withGlass = grab(view);
    EXPECT_EQ(withGlass.pixelColor(120, 0).rgb(), QColor(Qt::white).rgb()) << "the rim";
    const QColor inside = withGlass.pixelColor(120, 3);
    EXPECT_NE(inside.rgb(), systemGrayColor(ColorScheme::dark).rgb()) << "the width is not used";

    view.setLiquidGlass(lookups);
    EXPECT_EQ(grab(view).pixelColor(120, 3).rgb(), systemGrayColor(ColorScheme::dark).rgb()) << "fallback: gray stroke";

    c.borderWidth = 0;
    view.setConfiguration(c);
    view.setLiquidGlass(glass);
    EXPECT_NE(grab(view).pixelColor(120, 0).rgb(), QColor(Qt::white).rgb()) << "width 0: not even the glass rim";
}

TEST_F(DockBackgroundViewTest, WithoutCompositingTheFillIsTheOpaqueMaterialColour) {
    const DockBackgroundConfiguration c = borderless(Style::liquidGlass);
    DockBackgroundView view(16, c, Surface::dock, ColorScheme::dark);
    view.setLiquidGlass(lookups);
    EXPECT_LT(qAlpha(grab(view).pixel(120, 32)), 255);

    sim.compositing().setCompositing(false);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(view.isTranslucent());
    const QImage opaque = grab(view);
    EXPECT_EQ(opaque.pixelColor(120, 32), opaqueDockBackgroundColor(c, Surface::dock, ColorScheme::dark));
    EXPECT_EQ(qAlpha(opaque.pixel(0, 0)), 0) << "still cut to its outline";

    sim.compositing().setCompositing(true);
    sim.exec().runUntilIdle();
    EXPECT_LT(qAlpha(grab(view).pixel(120, 32)), 255) << "translucent again";
}

TEST_F(DockBackgroundViewTest, AGivenSchemeIsDrawnAndNoneFollowsTheSystem) {
    const DockBackgroundConfiguration c = borderless(Style::frostedMaterial);
    DockBackgroundView system(16, c, Surface::panel);
    EXPECT_EQ(system.resolvedColorScheme(), systemColorScheme());
    const ColorScheme other = systemColorScheme() == ColorScheme::light ? ColorScheme::dark : ColorScheme::light;
    DockBackgroundView given(16, c, Surface::panel, other);
    EXPECT_EQ(given.resolvedColorScheme(), other);
    expectNear(grab(given).pixelColor(120, 32), materialFill(DockBackgroundMaterial::ultraThin, other));

    // The system turns to the other scheme: only the view without its own follows.
    const QPalette before = QApplication::palette();
    QPalette turned = before;
    turned.setColor(QPalette::Window, other == ColorScheme::dark ? QColor(30, 30, 30) : QColor(236, 236, 236));
    QApplication::setPalette(turned);
    ASSERT_EQ(systemColorScheme(), other);
    expectNear(grab(system).pixelColor(120, 32), materialFill(DockBackgroundMaterial::ultraThin, other));
    given.setColorScheme(systemColorScheme() == ColorScheme::light ? ColorScheme::dark : ColorScheme::light);
    expectNear(grab(given).pixelColor(120, 32),
               materialFill(DockBackgroundMaterial::ultraThin, given.colorScheme().value()));
    QApplication::setPalette(before);
}

// Every style on the dock and a panel, light and dark, over a wallpaper, and the opaque form, kept
// in the picture folder.
TEST_F(DockBackgroundViewTest, RendersEveryStyle) {
    if (varomint::test::pictureFolder().isEmpty()) GTEST_SKIP() << "no VAROMINT_TEST_PICTURES";
    const std::pair<Style, const char*> styles[] = {{Style::liquidGlass, "liquidGlass"},
                                                     {Style::frostedMaterial, "frostedMaterial"},
                                                     {Style::solidColor, "solidColor"},
                                                     {Style::clear, "clear"}};
    for (const auto& [style, name] : styles) {
        QImage sheet(760, 330, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&sheet);
        QLinearGradient wallpaper(0, 0, 760, 330);
        wallpaper.setColorAt(0, QColor(46, 94, 170));
        wallpaper.setColorAt(0.5, QColor(214, 120, 90));
        wallpaper.setColorAt(1, QColor(240, 210, 120));
        p.fillRect(sheet.rect(), wallpaper);
        DockBackgroundConfiguration c;
        c.backgroundStyle = style;
        int y = 16;
        for (bool translucent : {true, false}) {
            sim.compositing().setCompositing(translucent);
            sim.exec().runUntilIdle();
            for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
                DockBackgroundView dock(18, c, Surface::dock, scheme);
                dock.setLiquidGlass(lookups);
                DockBackgroundView panel(14, c, Surface::panel, scheme);
                panel.setLiquidGlass(lookups);
                p.drawImage(16, y, grab(dock, {480, 64}));
                p.drawImage(512, y - 4, grab(panel, {232, 72}));
                y += 78;
            }
        }
        p.end();
        ASSERT_TRUE(varomint::test::keepPicture(sheet, QStringLiteral("dockbackground-%1").arg(QLatin1String(name))));
    }
}

}  // namespace
