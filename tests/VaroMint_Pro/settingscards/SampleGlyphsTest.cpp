#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settingspages/cards/BorderSampleGlyph.h"
#include "VaroMint_Pro/settingspages/cards/ColorSchemeGlyph.h"
#include "VaroMint_Pro/settingspages/cards/ControlCenterPreviewGlyph.h"
#include "VaroMint_Pro/settingspages/cards/GlyphGeometry.h"
#include "VaroMint_Pro/settingspages/cards/IndicatorGlyph.h"
#include "VaroMint_Pro/settingspages/cards/MagnificationModeGlyph.h"
#include "VaroMint_Pro/settingspages/cards/MiniDock.h"
#include "VaroMint_Pro/settingspages/cards/RadiusSampleGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SpacingSampleGlyph.h"
#include "VaroMint_Pro/settingspages/cards/WidgetStyleGlyph.h"

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

namespace settingscards_test {
namespace {

using namespace varomint;
using namespace varomint::glyphs;

QImage drawn(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(GlyphGeometryTest, CornerAndSpacingPresetsFollowTheirFormulas) {
    for (const auto& [radius, corner] : std::vector<std::pair<double, double>>{{8, 3.2}, {14, 5.6}, {28, 11.2}, {37.5, 15}, {80, 15}})
        EXPECT_DOUBLE_EQ(radiusSampleCornerRadius(radius), corner) << radius;
    for (const auto& [spacing, gap] : std::vector<std::pair<double, double>>{{0, 1}, {-3, 1}, {0.5, 1}, {5, 5.5}, {9, 9.9}})
        EXPECT_NEAR(spacingSampleGap(spacing), gap, 1e-12) << spacing;
    EXPECT_EQ(spacingSampleSize(5), QSizeF(56, 27));
    EXPECT_EQ(spacingSampleSize(0), QSizeF(47, 27));
    EXPECT_EQ(SpacingSampleGlyph(5).size(), QSize(56, 27));
}

TEST(GlyphGeometryTest, IndicatorAndWidgetSamplesTakeTheirFixedFrames) {
    platform::test::SimScope sim;
    EXPECT_EQ(IndicatorGlyph(RunningAppIndicatorStyle::none).size(), QSize(38, 38));
    EXPECT_EQ(IndicatorGlyph(RunningAppIndicatorStyle::dot).size(), QSize(38, 48)) << "4 of gap and the 6-point dot";
    EXPECT_EQ(IndicatorGlyph(RunningAppIndicatorStyle::card).size(), QSize(50, 50));
    EXPECT_EQ(WidgetStyleGlyph(true).size(), QSize(56, 36));
    EXPECT_EQ(WidgetStyleGlyph(false).size(), QSize(30, 39));
}

TEST(GlyphGeometryTest, TheFannedFolderTilesTurnAndClimbFromLeftToRight) {
    const AccordionTile expected[] = {{0.35, -9, {-8, 5}}, {0.27, 0, {0, 0}}, {0.19, 9, {8, -5}}};
    for (int i = 0; i < 3; ++i) {
        const AccordionTile t = folderAccordionTile(i);
        EXPECT_NEAR(t.opacity, expected[i].opacity, 1e-12) << i;
        EXPECT_EQ(t.rotationDegrees, expected[i].rotationDegrees) << i;
        EXPECT_EQ(t.offset, expected[i].offset) << i;
    }
}

TEST(GlyphGeometryTest, AMiniDockIsSizedByItsScaleAndOnlyAFloatingOneSeparatesTheProfileButton) {
    EXPECT_EQ(miniDockNaturalSize({DockStyle::floating, 1, 4, false}), QSizeF(51, 15));
    EXPECT_EQ(miniDockNaturalSize({DockStyle::floating, 2, 4, false}), QSizeF(102, 30));
    EXPECT_EQ(miniDockNaturalSize({DockStyle::floating, 2, 0, false}), QSizeF(28, 16)) << "an empty plate, 14s x 8s";
    EXPECT_EQ(miniDockNaturalSize({DockStyle::floating, 1, -2, false}), QSizeF(14, 8));

    const QRectF bounds(0, 0, 200, 40);
    const MiniDockLayout floating = miniDockLayout({DockStyle::floating, 1, 4, true}, bounds);
    EXPECT_FALSE(floating.separator.isEmpty());
    EXPECT_EQ(floating.separator.size(), QSizeF(1, 7));
    EXPECT_EQ(floating.profileButton.size(), QSizeF(9, 9));
    EXPECT_EQ(floating.plate.width(), 9 + 3 + 1 + 3 + 4 * 7 + 3 * 3 + 14);
    EXPECT_EQ(floating.plate.center(), bounds.center());
    EXPECT_EQ(floating.plateRadius, 5);
    ASSERT_EQ(floating.icons.size(), 4);
    EXPECT_DOUBLE_EQ(floating.icons[0].left() - floating.separator.right(), 3);

    const MiniDockLayout taskbar = miniDockLayout({DockStyle::taskbar, 1, 4, true}, bounds);
    EXPECT_TRUE(taskbar.separator.isEmpty()) << "no separator after the profile button in a taskbar";
    EXPECT_EQ(taskbar.plate.width(), 200);
    EXPECT_EQ(taskbar.plateRadius, 0);
    EXPECT_DOUBLE_EQ(taskbar.icons[0].left() - taskbar.profileButton.right(), 3);
}

class SampleGlyphsTest : public ::testing::Test {
protected:
    Defaults& defaults() { return Defaults::standard(); }
    platform::test::SimScope sim;
};

TEST_F(SampleGlyphsTest, TheSystemSchemeIsWhiteAboveTheDiagonalAndNearBlackBelowIt) {
    ColorSchemeGlyph glyph(AppColorSchemeOverride::system);
    ASSERT_EQ(glyph.size(), QSize(46, 30));
    const QImage image = drawn(glyph);
    EXPECT_EQ(QColor(image.pixel(34, 8)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(12, 22)), QColor(31, 31, 31));
    // The path itself: the triangle under the top-left to bottom-right diagonal.
    const QPainterPath half = systemSchemeDiagonalShape(QRectF(0, 0, 46, 30));
    EXPECT_TRUE(half.contains(QPointF(2, 28)));
    EXPECT_FALSE(half.contains(QPointF(44, 2)));
}

TEST_F(SampleGlyphsTest, TheTilesTakeThePrimaryColourOfTheirPalette) {
    for (const bool dark : {false, true}) {
        RadiusSampleGlyph glyph(14);
        QPalette palette = glyph.palette();
        palette.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(236, 236, 236));
        palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
        glyph.setPalette(palette);
        glyph.setAutoFillBackground(true);
        const QColor centre(drawn(glyph).pixel(24, 15));
        const int ground = palette.color(QPalette::Window).red();
        // Primary at 0.14 over the ground: lighter on dark, darker on light.
        EXPECT_NEAR(centre.red(), ground + ((dark ? 255 : 0) - ground) * 0.14, 2) << dark;
    }
}

TEST_F(SampleGlyphsTest, ABorderWithoutOpacityOrWidthDrawsThePlainTile) {
    BorderSampleGlyph plain(0, 0);
    const QImage tile = drawn(plain);
    for (const auto& [opacity, width] : std::vector<std::pair<double, double>>{{0, 2}, {0.5, 0}}) {
        BorderSampleGlyph glyph(opacity, width);
        EXPECT_EQ(drawn(glyph), tile) << opacity << " / " << width;
    }
    BorderSampleGlyph outlined(0.5, 2);
    EXPECT_NE(drawn(outlined), tile);
}

TEST_F(SampleGlyphsTest, TheCustomAccentColourTintsEveryAccentLayer) {
    defaults().set(SettingsKeys::customAccentColor(), CodableColor{1, 0, 0});
    const auto isRed = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 40 && qBlue(p) < 40; };

    IndicatorGlyph card(RunningAppIndicatorStyle::card);
    const QColor tint(drawn(card).pixel(2, 25));
    EXPECT_GT(tint.red(), tint.blue() + 30) << "the card behind the icon is accent tinted";

    MiniDock dock(DockStyle::floating, 4, 2, true, true);
    const QRectF button = miniDockLayout(dock.shape(), QRectF(dock.rect())).profileButton;
    EXPECT_TRUE(isRed(drawn(dock).pixel(int(button.left()) + 2, int(button.center().y()))));
    MiniDock plain(DockStyle::floating, 4, 2, true, false);
    EXPECT_FALSE(isRed(drawn(plain).pixel(int(button.left()) + 2, int(button.center().y()))));

    for (const bool active : {true, false}) {
        MagnificationModeGlyph glyph(QStringLiteral("nosign"), active);
        const QImage image = drawn(glyph);
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 250 && isRed(image.pixel(x, y))) ++red;
        EXPECT_EQ(red > 0, active) << active;
    }
}

TEST_F(SampleGlyphsTest, TheControlCentreSampleFollowsTheStoredSections) {
    ControlCenterPreviewGlyph glyph;
    EXPECT_EQ(glyph.size(), QSize(188, 196));
    EXPECT_EQ(glyph.shownSections(), defaults().get(SettingsKeys::controlPanelSections()));

    QList<ControlPanelSection> sections = ControlPanelSection::defaultSections();
    std::reverse(sections.begin(), sections.end());
    sections[1].isEnabled = false;
    defaults().set(SettingsKeys::controlPanelSections(), sections);
    sim.exec().runUntilIdle();
    QList<ControlPanelSection> expected = sections;
    expected.removeAt(1);
    EXPECT_EQ(glyph.shownSections(), expected);
    const QImage withRows = drawn(glyph);

    for (ControlPanelSection& s : sections) s.isEnabled = false;
    defaults().set(SettingsKeys::controlPanelSections(), sections);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(glyph.shownSections().isEmpty());
    EXPECT_NE(drawn(glyph), withRows) << "the panel shrinks to its quick-action strip";
}

}  // namespace
}  // namespace settingscards_test
