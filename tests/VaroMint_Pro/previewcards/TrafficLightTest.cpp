#include "CardFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/background/GlimmerGradient.h"
#include "VaroMint_Pro/previews/cards/PreviewActionTrafficLightGlyph.h"
#include "VaroMint_Pro/previews/cards/PreviewTrafficLightControls.h"
#include "VaroMint_Pro/previews/cards/TrafficLightOrb.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"
#include "VaroMint_Pro/ui/ColorShift.h"
#include "VaroMint_Pro/ui/Material.h"
#include "support/PointerEvents.h"

namespace previewcards_test {
namespace {

using namespace varomint;
using namespace std::chrono_literals;

TEST(TrafficLightGlyphTest, SizesFollowTheButtonSize) {
    const PreviewActionTrafficLightGlyph glyph{.size = 18};
    EXPECT_DOUBLE_EQ(glyph.symbolPointSize(), 13);
    EXPECT_DOUBLE_EQ(glyph.orbDiameter(), 13 * 1.0385);
    EXPECT_NEAR(glyph.orbDiameter(), 13.5, 0.01);
    EXPECT_DOUBLE_EQ((TrafficLightOrb{Qt::red, 14}).rimWidth(), 1);
    EXPECT_DOUBLE_EQ((TrafficLightOrb{Qt::red, 3}).rimWidth(), 0.5);  // never thinner
}

TEST(TrafficLightGlyphTest, ColoursInActionColourAndMonochrome) {
    for (const auto& entry : allCases<PreviewAction>()) {
        const PreviewAction action = entry.value;
        const PreviewActionTrafficLightGlyph coloured{.action = action, .size = 18};
        EXPECT_EQ(coloured.orbColor(), trafficLightOrbColor(action));
        EXPECT_EQ(coloured.markColor(), trafficLightGlyphColor(action));
        const PreviewActionTrafficLightGlyph light{
            .colorScheme = ColorScheme::light, .action = action, .useMonochrome = true, .size = 18};
        EXPECT_EQ(light.orbColor(), QColor(Qt::white));
        EXPECT_EQ(light.markColor(), secondaryColor(ColorScheme::light));
        const PreviewActionTrafficLightGlyph dark{
            .colorScheme = ColorScheme::dark, .action = action, .useMonochrome = true, .size = 18};
        EXPECT_EQ(dark.orbColor().rgb(), QColor(Qt::gray).rgb());
        EXPECT_NEAR(dark.orbColor().alphaF(), 0.85, 0.01);
        EXPECT_EQ(dark.markColor(), secondaryColor(ColorScheme::dark));
    }
    // One symbol, two orbs.
    const auto glyph = [](PreviewAction a) { return PreviewActionTrafficLightGlyph{.action = a, .size = 18}; };
    EXPECT_EQ(glyph(PreviewAction::enterFullScreen).symbolName(), glyph(PreviewAction::fullscreen).symbolName());
    EXPECT_EQ(glyph(PreviewAction::fillTopHalf).symbolName(), glyph(PreviewAction::maximize).symbolName());
    EXPECT_NE(glyph(PreviewAction::fillTopHalf).orbColor(), glyph(PreviewAction::maximize).orbColor());
}

TEST(TrafficLightGlyphTest, EveryActionHasItsOwnCircledSymbol) {
    platform::test::SimScope sim;
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    for (const auto& entry : allCases<PreviewAction>()) {
        const PreviewAction action = entry.value;
        const QString name = PreviewActionTrafficLightGlyph{.action = action, .size = 18}.symbolName();
        EXPECT_TRUE(name.endsWith(QStringLiteral(".circle.fill"))) << name.toStdString();
        EXPECT_TRUE(symbols.exists(name)) << name.toStdString();
    }
}

TEST(TrafficLightOrbTest, DeeperAtTheTopLighterAtTheBottom) {
    // Each channel moves toward the brightest one by the amount: 0.16 of the gap, either way.
    const QColor base = QColor::fromRgbF(1, 0.3f, 0.28f);
    const QColor top = TrafficLightOrb{base, 13}.topColor();
    const QColor bottom = TrafficLightOrb{base, 13}.bottomColor();
    EXPECT_NEAR(top.redF(), 1, 1e-3);
    EXPECT_NEAR(top.greenF(), 0.3 - 0.16 * 0.7, 1e-3);
    EXPECT_NEAR(bottom.greenF(), 0.3 + 0.16 * 0.7, 1e-3);
    EXPECT_NEAR(bottom.blueF(), 0.28 + 0.16 * 0.72, 1e-3);
    // Clamped to the channel range; alpha kept.
    QColor translucent = QColor::fromRgbF(0.1f, 0.9f, 0.2f, 0.5f);
    const QColor clamped = shiftedTowardBrightestChannel(translucent, -2);
    EXPECT_EQ(clamped.redF(), 0);
    EXPECT_NEAR(clamped.greenF(), 0.9, 1e-3);
    EXPECT_NEAR(clamped.alphaF(), 0.5, 1e-3);
    EXPECT_FALSE(shiftedTowardBrightestChannel(QColor(), 0.16).isValid());
}

TEST(GlimmerGradientTest, ThirteenStopsBuiltOnce) {
    const QGradientStops& stops = glimmer::stops();
    ASSERT_EQ(stops.size(), 13);
    EXPECT_EQ(stops.first().first, 0);
    EXPECT_NEAR(stops.first().second.alphaF(), 0.72, 0.01);
    EXPECT_EQ(stops[6].first, 0.5);
    EXPECT_EQ(stops[6].second.alpha(), 0);
    EXPECT_NEAR(stops.last().second.alphaF(), 0.60, 0.01);
    EXPECT_EQ(&glimmer::stops(), &stops);
    EXPECT_EQ(&glimmer::verticalGradient(), &glimmer::verticalGradient());
    EXPECT_EQ(glimmer::verticalGradient().finalStop(), QPointF(0, 1));
    EXPECT_EQ(glimmer::diagonalGradient().finalStop(), QPointF(1, 1));
}

class TrafficLightControlsTest : public CardTest {};

TEST_F(TrafficLightControlsTest, LayoutAndHitAreas) {
    EXPECT_EQ(PreviewTrafficLightControls::contentSize(0, 16, false), QSizeF(0, 0));
    EXPECT_EQ(PreviewTrafficLightControls::contentSize(3, 16, false), QSizeF(3 * 16 + 2 * 6, 16));
    EXPECT_EQ(PreviewTrafficLightControls::contentSize(3, 16, true), QSizeF(3 * 16 + 2 * 6 + 16, 26));
    EXPECT_EQ(PreviewTrafficLightControls::buttonRect(1, 16, true), QRectF(8 + 22, 5, 16, 16));

    const PreviewTrafficLightControls row({PreviewAction::close, PreviewAction::minimize}, false, false, 16, false, {});
    EXPECT_EQ(row.actionAt(QPointF(1, 1)), PreviewAction::close);  // the whole square is the hit area
    EXPECT_EQ(row.actionAt(QPointF(15.5, 15.5)), PreviewAction::close);
    EXPECT_EQ(row.actionAt(QPointF(19, 8)), std::nullopt);  // the gap
    EXPECT_EQ(row.actionAt(QPointF(23, 8)), PreviewAction::minimize);
}

TEST_F(TrafficLightControlsTest, PressingAButtonPerformsItsActionOnce) {
    QList<PreviewAction> performed;
    PreviewTrafficLightControls row({PreviewAction::close, PreviewAction::minimize, PreviewAction::quit}, false, true,
                                    16, false, [&](PreviewAction a) { performed.append(a); });
    pointer::click(row, PreviewTrafficLightControls::buttonRect(1, 16, true).center());
    EXPECT_EQ(performed, QList{PreviewAction::minimize});
    pointer::click(row, QPointF(2, 2));  // the pill's padding
    pointer::click(row, PreviewTrafficLightControls::buttonRect(2, 16, true).center(), Qt::RightButton);
    EXPECT_EQ(performed, QList{PreviewAction::minimize});
    // A press that leaves its button before release does nothing.
    const QPointF on = PreviewTrafficLightControls::buttonRect(0, 16, true).center();
    const QPointF off = PreviewTrafficLightControls::buttonRect(2, 16, true).center();
    pointer::press(row, on);
    pointer::release(row, off);
    EXPECT_EQ(performed, QList{PreviewAction::minimize});
}

TEST_F(TrafficLightControlsTest, DimmingFadesWithItsSpringOrAtOnceWhenAnimationsAreOff) {
    PreviewTrafficLightControls row({PreviewAction::close}, false, false, 16, true, {});
    EXPECT_DOUBLE_EQ(row.drawnOpacity(), 0.25);
    row.setDimmed(false);
    advance(50ms);
    EXPECT_GT(row.drawnOpacity(), 0.25);
    EXPECT_LT(row.drawnOpacity(), 1);
    advance(1s);
    EXPECT_DOUBLE_EQ(row.drawnOpacity(), 1);
    // The spring ignores the speed setting, except that animations can be turned off.
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 2.0);
    row.setDimmed(true);
    advance(50ms);
    const double atHalfSpeedSetting = row.drawnOpacity();
    EXPECT_GT(atHalfSpeedSetting, 0.25);
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    row.setDimmed(false);
    EXPECT_DOUBLE_EQ(row.drawnOpacity(), 1);
}

TEST_F(TrafficLightControlsTest, RendersOrbsInTheirColours) {
    PreviewTrafficLightControls row({PreviewAction::close, PreviewAction::minimize}, false, false, 24, false, {});
    const QImage image = row.grab().toImage();
    const QColor closeCentreish = image.pixelColor(QPoint(12, 5));
    EXPECT_GT(closeCentreish.red(), closeCentreish.blue());
    const QColor minimizeCentreish = image.pixelColor(QPoint(30 + 12, 5));
    EXPECT_GT(minimizeCentreish.green(), minimizeCentreish.blue());
    EXPECT_EQ(image.pixelColor(QPoint(0, 0)).alpha(), 0);  // outside the orb
}

}  // namespace
}  // namespace previewcards_test
