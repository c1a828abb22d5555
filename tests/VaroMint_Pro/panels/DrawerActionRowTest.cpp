#include "PanelTestSupport.h"

#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "support/PointerEvents.h"

#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

class DrawerActionRowTest : public ::testing::Test, public PanelFixture {
protected:
    DrawerActionRow::Options options(QString title = QStringLiteral("Quit")) {
        return {.title = std::move(title),
                .action = [this] { ++actions; },
                .panelTextStyle = DrawerActionRow::currentTextStyle(),
                .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
                .iconContent = IconContent::sfSymbol(QStringLiteral("power"))};
    }
    int actions = 0;
};

TEST_F(DrawerActionRowTest, DefaultsGiveTheStandardPaddingsIconAndTitle) {
    DrawerActionRow row(options());
    EXPECT_EQ(row.options().iconSize, 22);
    EXPECT_EQ(row.horizontalPadding(), 10);
    EXPECT_EQ(row.verticalPadding(), 8);
    EXPECT_EQ(row.resolvedTitleFont().pixelSize(), 13);
    EXPECT_EQ(row.resolvedTitleFont().weight(), QFont::Medium);
    EXPECT_EQ(row.resolvedSubtitleFont().pixelSize(), 11);
    row.resize(240, row.sizeHint().height());
    EXPECT_EQ(row.textRect().x(), 10 + 22 + 8) << "the title follows the icon and its gap";
    EXPECT_EQ(row.sizeHint().height(), 22 + 2 * 8);

    DrawerActionRow bare({.title = QStringLiteral("Desktop 1"), .iconContent = IconContent::none()});
    bare.resize(240, 40);
    EXPECT_EQ(bare.textRect().x(), bare.horizontalPadding()) << "no icon: no gap before the title";
}

TEST_F(DrawerActionRowTest, CardRadiusFollowsThePanelCornerRadius) {
    const struct {
        double panel, card;
    } cases[] = {{22, 12}, {16, 6}, {10, 6}, {30, 20}};
    for (const auto& c : cases) EXPECT_EQ(DrawerActionRow::cardCornerRadius(c.panel), c.card) << c.panel;
}

TEST_F(DrawerActionRowTest, DestructiveRowsAreRedEvenWithAPanelTextColour) {
    DrawerActionRow::Options o = options();
    o.panelTextStyle.color = CodableColor{0.1, 0.8, 0.1};
    DrawerActionRow coloured(o);
    EXPECT_EQ(coloured.foregroundColor(), (CodableColor{0.1, 0.8, 0.1}.color()));
    o.isDestructive = true;
    DrawerActionRow destructive(o);
    EXPECT_EQ(destructive.foregroundColor(), QColor(255, 59, 48));
}

TEST_F(DrawerActionRowTest, AnEmptySubtitleIsNone) {
    DrawerActionRow::Options o = options();
    o.subtitle = QString();
    DrawerActionRow empty(o);
    EXPECT_FALSE(empty.hasSubtitle());
    o.subtitle = QStringLiteral("Studio Display");
    DrawerActionRow two(o);
    EXPECT_TRUE(two.hasSubtitle());
    EXPECT_GT(two.sizeHint().height(), empty.sizeHint().height() - 1);
}

TEST_F(DrawerActionRowTest, AClickRunsTheActionAndMovingFarDropsThePressedLook) {
    DrawerActionRow row(options());
    row.resize(240, 38);
    pointer::press(row, {20, 19});
    EXPECT_TRUE(row.isPressed());
    pointer::move(row, {25, 19}, Qt::LeftButton);
    EXPECT_TRUE(row.isPressed());
    pointer::move(row, {40, 19}, Qt::LeftButton);
    EXPECT_FALSE(row.isPressed());
    pointer::release(row, {40, 19});
    EXPECT_EQ(actions, 1);

    pointer::press(row, {20, 19});
    pointer::release(row, {20, 300});
    EXPECT_EQ(actions, 1) << "released off the row";
}

TEST_F(DrawerActionRowTest, ALongTitleStaysOnOneLineWithTheAccessoryInView) {
    auto accessory = std::make_unique<QLabel>(QStringLiteral(">"));
    QLabel* trailing = accessory.get();
    DrawerActionRow row(options(QStringLiteral("A very long title that cannot possibly fit in the row at all")),
                        std::move(accessory));
    row.resize(200, row.sizeHint().height());
    row.show();
    EXPECT_EQ(row.height(), row.sizeHint().height());
    EXPECT_LE(trailing->geometry().right(), 200 - 10);
    EXPECT_LE(row.textRect().right(), trailing->geometry().left());
}

}  // namespace
