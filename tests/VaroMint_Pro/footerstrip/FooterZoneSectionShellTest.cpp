#include "FooterStripTestTile.h"

#include "VaroMint_Pro/filetray/footer/DockCardShape.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionShell.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include "Platform/test/SimScope.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace footerstrip_test {
namespace {

using varomint::DockPosition;
using Shell = varomint::FooterZoneSectionShell;
using Flags = Shell::Flags;

class FooterZoneSectionShellTest : public ::testing::Test {
protected:
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    platform::test::SimScope sim;
};

QColor at(QColor base, double opacity) { return varomint::withOpacity(base, opacity); }

TEST_F(FooterZoneSectionShellTest, TheCardTellsADragAConfirmationOrJustTheSectionApart) {
    const varomint::ColorScheme scheme = varomint::systemColorScheme();
    const QColor green = varomint::systemGreenColor(scheme);
    const QColor accent = varomint::resolvedAccentColor();
    const QColor primary = varomint::primaryColor(scheme);
    struct Case {
        const char* name;
        Flags flags;
        bool drawn;
        QColor fill, stroke;
        double lineWidth;
        QList<qreal> dash;
    };
    const Case cases[] = {
        {"nothing", {}, false, {}, {}, 0, {}},
        {"background", {.showsBackground = true}, true, at(primary, 0.07), at(primary, 0.3), 1, {6, 4}},
        {"targeted", {.isTargeted = true}, true, at(accent, 0.16), at(accent, 0.7), 2, {}},
        {"confirmed", {.confirmationActive = true}, true, at(green, 0.18), at(green, 0.7), 1, {}},
        // The colour gives the confirmation precedence, the width follows the drag.
        {"confirmed while targeted", {.isTargeted = true, .confirmationActive = true}, true, at(green, 0.18),
         at(green, 0.7), 2, {}},
        {"targeted with background", {.isTargeted = true, .showsBackground = true}, true, at(accent, 0.16),
         at(accent, 0.7), 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Shell::ZoneBackground> background = Shell::zoneBackground(c.flags);
        ASSERT_EQ(background.has_value(), c.drawn);
        if (!background) continue;
        EXPECT_EQ(background->fill.rgba(), c.fill.rgba());
        EXPECT_EQ(background->stroke.rgba(), c.stroke.rgba());
        EXPECT_DOUBLE_EQ(background->strokeStyle.lineWidth, c.lineWidth);
        EXPECT_EQ(background->strokeStyle.dash, c.dash);
        EXPECT_EQ(background->strokeStyle.cap, Qt::FlatCap);
        EXPECT_EQ(background->strokeStyle.join, Qt::MiterJoin);
        EXPECT_DOUBLE_EQ(background->strokeStyle.miterLimit, 10);
        EXPECT_DOUBLE_EQ(background->strokeStyle.dashPhase, 0);
    }
}

TEST_F(FooterZoneSectionShellTest, ACustomAccentColourReplacesTheSystemAccentOfATargetedCard) {
    defaults().set(varomint::SettingsKeys::customAccentColor(), varomint::CodableColor{1, 0, 0});
    const auto background = Shell::zoneBackground({.isTargeted = true});
    ASSERT_TRUE(background);
    EXPECT_EQ(background->fill.rgba(), QColor(255, 0, 0, qRound(0.16 * 255)).rgba());
    EXPECT_EQ(background->stroke.rgba(), QColor(255, 0, 0, qRound(0.7 * 255)).rgba());
}

TEST_F(FooterZoneSectionShellTest, ContentStretchesAlongTheDockAtItsOwnHeightOrOverTheWholeCardOnVerticalDocks) {
    struct Case {
        DockPosition position;
        QRectF content;
    };
    const Case cases[] = {{DockPosition::bottom, {0, 20, 300, 60}},
                          {DockPosition::top, {0, 20, 300, 60}},
                          {DockPosition::left, {0, 0, 300, 100}},
                          {DockPosition::right, {0, 0, 300, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(varomint::toRaw(c.position).toString().toStdString());
        EXPECT_EQ(Shell::contentRect(c.position, {300, 100}, 60), c.content);
    }
}

// Alpha at a point of the widget as drawn, on a clear ground.
int alphaAt(QWidget& widget, QPoint point) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.pixelColor(point).alpha();
}

TEST_F(FooterZoneSectionShellTest, TheCardAndItsContentAreClippedToTheCardRadiusReadAtEachRedraw) {
    auto* content = new SolidTile(100, QColor(200, 40, 40));
    Shell shell(false, DockPosition::left, false, false, content);
    shell.resize(100, 100);
    shell.show();
    // No flag: no background, yet the content is clipped to the 14-point card.
    EXPECT_EQ(alphaAt(shell, {1, 1}), 0);
    EXPECT_EQ(alphaAt(shell, {50, 50}), 255);

    defaults().set(varomint::SettingsKeys::dockBackgroundRadius(), 0.0);
    EXPECT_DOUBLE_EQ(varomint::dockCardRadius(), 0);
    EXPECT_TRUE(varomint::dockCardShape(QRectF(0, 0, 100, 100)).contains(QPointF(0.5, 0.5)));
    EXPECT_EQ(alphaAt(shell, {1, 1}), 255);

    // The card alone: square corners at 0, round ones once the setting changes back.
    Shell card(false, DockPosition::bottom, false, true, nullptr);
    card.resize(100, 60);
    card.show();
    EXPECT_GT(alphaAt(card, {1, 1}), 0);
    defaults().set(varomint::SettingsKeys::dockBackgroundRadius(), 14.0);
    EXPECT_EQ(alphaAt(card, {1, 1}), 0);
    EXPECT_FALSE(varomint::dockCardShape(QRectF(0, 0, 100, 100)).contains(QPointF(0.5, 0.5)));
}

TEST_F(FooterZoneSectionShellTest, AMovingCardMixesItsTwoEndsAndFadesInAndOutOfNoCard) {
    const std::optional<Shell::ZoneBackground> plain = Shell::zoneBackground(Flags{.showsBackground = true});
    const std::optional<Shell::ZoneBackground> dragged = Shell::zoneBackground(Flags{.isTargeted = true});
    ASSERT_TRUE(plain && dragged);
    struct Case {
        const char* name;
        std::optional<Shell::ZoneBackground> from, to;
        double t;
        std::optional<double> fillAlpha;
        double lineWidth;
        bool dashed;
    };
    const Case cases[] = {
        {"plain to dragged, halfway", plain, dragged, 0.5, (plain->fill.alphaF() + dragged->fill.alphaF()) / 2, 1.5, false},
        {"plain to dragged, early", plain, dragged, 0.25, std::nullopt, 1.25, true},
        {"nothing to dragged", std::nullopt, dragged, 0.5, dragged->fill.alphaF() / 2, 2, false},
        {"dragged to nothing", dragged, std::nullopt, 0.5, dragged->fill.alphaF() / 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Shell::ZoneBackground> mixed = Shell::mixedBackground(c.from, c.to, c.t);
        ASSERT_TRUE(mixed);
        if (c.fillAlpha) {
            EXPECT_NEAR(mixed->fill.alphaF(), *c.fillAlpha, 0.01);
        }
        EXPECT_NEAR(mixed->strokeStyle.lineWidth, c.lineWidth, 1e-9);
        EXPECT_EQ(!mixed->strokeStyle.dash.isEmpty(), c.dashed);
    }
    EXPECT_EQ(Shell::mixedBackground(dragged, std::nullopt, 1), std::nullopt);
    EXPECT_EQ(Shell::mixedBackground(plain, dragged, 1), dragged);
    EXPECT_EQ(Shell::mixedBackground(std::nullopt, std::nullopt, 0.5), std::nullopt);
}

}  // namespace
}  // namespace footerstrip_test
