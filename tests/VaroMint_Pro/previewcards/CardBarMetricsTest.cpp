#include "CardFixture.h"

#include "VaroMint_Pro/previews/cards/CardBarSlots.h"
#include "VaroMint_Pro/previews/cards/PreviewCardBarMetrics.h"
#include "VaroMint_Pro/ui/SystemFont.h"

namespace previewcards_test {
namespace {

using namespace varomint;
using E = CardBarElement;
using P = PreviewElementPosition;

double systemLine() {
    return fontLineMetrics(systemFontOfSize(kSystemFontSize)).lineHeight();
}

TEST(CardBarSlotsTest, ElementsGoToTheirPlacesInTheirOrder) {
    const auto both = [](P buttons, P title) {
        CardBarLayout layout;
        layout.buttonsShown = true;
        layout.titleShown = true;
        layout.buttonsPlace = cardBarPlace(buttons);
        layout.titlePlace = cardBarPlace(title);
        return cardBarSlots(buttons, layout);
    };
    const struct {
        const char* name;
        CardBarSlots actual;
        CardBarSlots expected;
    } cases[] = {
        {"leading: buttons at the outer edge", both(P::topLeading, P::topLeading), {{E::buttons, E::title}, {}, {}}},
        {"trailing: title first", both(P::topTrailing, P::topTrailing), {{}, {}, {E::title, E::buttons}}},
        {"centre: title first", both(P::bottomCenter, P::bottomCenter), {{}, {E::title, E::buttons}, {}}},
        {"apart", both(P::topTrailing, P::topLeading), {{E::title}, {}, {E::buttons}}},
        {"centre and leading", both(P::topCenter, P::topLeading), {{E::title}, {E::buttons}, {}}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

    // An element that only waits for the pointer keeps its slot; one that takes no part has none.
    CardBarLayout waiting;
    waiting.buttonsRevealedOnHover = true;
    waiting.buttonsPlace = CardBarPlace::center;
    EXPECT_EQ(cardBarSlots(P::bottomCenter, waiting), (CardBarSlots{{}, {E::buttons}, {}}));
    EXPECT_EQ(cardBarSlots(P::bottomCenter, CardBarLayout{}), CardBarSlots{});
}

TEST(CardBarMetricsTest, HeightIsTheTallerOfTitleAndButtons) {
    PreviewConfiguration c = cardConfiguration();
    const std::optional<QString> title = QStringLiteral("Inbox");
    const double line = systemLine();
    ASSERT_GT(line, 10);
    const struct {
        const char* name;
        double buttonSize;
        CardBarLayout layout;
        double expected;
    } cases[] = {
        {"title alone", 16, {.titleShown = true}, line + 10},
        {"title revealed on hover", 16, {.titleRevealedOnHover = true}, line + 10},
        {"buttons alone", 16, {.buttonsShown = true}, 26},
        {"buttons revealed on hover keep their height", 16, {.buttonsRevealedOnHover = true}, 26},
        {"title and small buttons", 16, {.buttonsShown = true, .titleShown = true}, std::max(line + 10, 26.0)},
        {"title and large buttons", 40, {.buttonsShown = true, .titleShown = true}, 50},
        {"nothing", 16, {}, 0},
    };
    for (const auto& k : cases) {
        c.buttonSize = k.buttonSize;
        EXPECT_DOUBLE_EQ(previewCardBarHeight(c, title, k.layout), k.expected) << k.name;
    }
}

TEST(CardBarMetricsTest, SwitcherHeaderIconAndHeight) {
    PreviewConfiguration c = cardConfiguration(PreviewContext::altTabWindowSwitcher);
    c.showsAppHeader = true;
    const std::optional<QString> title = QStringLiteral("Inbox");
    EXPECT_TRUE(showsSwitcherAppHeader(c));
    EXPECT_EQ(switcherHeaderIconSize(c, false), 22);
    EXPECT_EQ(switcherHeaderIconSize(c, true), 34);
    c.appHeaderIconSize = 100;
    EXPECT_EQ(switcherHeaderIconSize(c, true), 64);
    c.appHeaderIconSize = 10;
    EXPECT_EQ(switcherHeaderIconSize(c, false), 16);
    c.appHeaderIconSize = 0;

    // Two lines with a title: at least the 34-point icon; without one, the 22-point icon.
    EXPECT_TRUE(switcherHeaderHasTitleLine(c, title));
    EXPECT_FALSE(switcherHeaderHasTitleLine(c, std::nullopt));
    EXPECT_GE(switcherAppHeaderHeight(c, title), 34);
    EXPECT_GE(switcherAppHeaderHeight(c, std::nullopt), 22);
    EXPECT_GT(switcherAppHeaderHeight(c, title), switcherAppHeaderHeight(c, std::nullopt));
    // The bar holding the header is as tall as the header.
    EXPECT_EQ(previewCardBarHeight(c, title, {.titleShown = true}), switcherAppHeaderHeight(c, title));
    c.titleVisibility = PreviewElementVisibility::hidden;
    EXPECT_FALSE(switcherHeaderHasTitleLine(c, title));

    // Outside the switcher, or without the header option, there is no header.
    c.showsAppHeader = false;
    EXPECT_EQ(switcherAppHeaderHeight(c, title), 0);
    PreviewConfiguration dock = cardConfiguration();
    dock.showsAppHeader = true;
    EXPECT_FALSE(showsSwitcherAppHeader(dock));
}

TEST(CardBarMetricsTest, SwitcherHeaderTitleLineVisibility) {
    PreviewConfiguration c = cardConfiguration(PreviewContext::altTabWindowSwitcher);
    const std::optional<QString> title = QStringLiteral("Inbox");
    const struct {
        PreviewElementVisibility visibility;
        bool resting;
        bool hovered;
    } cases[] = {
        {PreviewElementVisibility::always, true, true},
        {PreviewElementVisibility::dimmedOnHover, true, true},  // not dimmed in the header
        {PreviewElementVisibility::onHover, false, true},
        {PreviewElementVisibility::hidden, false, false},
    };
    for (const auto& k : cases) {
        c.titleVisibility = k.visibility;
        EXPECT_EQ(switcherHeaderTitleVisible(c, title, false), k.resting) << QString(toRaw(k.visibility)).toStdString();
        EXPECT_EQ(switcherHeaderTitleVisible(c, title, true), k.hovered) << QString(toRaw(k.visibility)).toStdString();
    }
    EXPECT_FALSE(switcherHeaderTitleVisible(c, std::nullopt, true));
}

TEST(CardBarMetricsTest, CardTitleFallsBackToTheApplicationOutsideTheSwitcherHeader) {
    const WindowPreview titled = makePreview(1, QStringLiteral("Inbox"));
    const WindowPreview untitled = makePreview(2, QString(""));
    const WindowPreview nameless = makePreview(3, QString(), std::nullopt, QString());
    PreviewConfiguration dock = cardConfiguration();
    EXPECT_EQ(cardTitle(dock, titled), QStringLiteral("Inbox"));
    EXPECT_EQ(cardTitle(dock, untitled), QStringLiteral("Mail"));
    EXPECT_EQ(cardTitle(dock, nameless), std::nullopt);
    PreviewConfiguration switcher = cardConfiguration(PreviewContext::altTabWindowSwitcher);
    EXPECT_EQ(cardTitle(switcher, untitled), QStringLiteral("Mail"));
    switcher.showsAppHeader = true;
    EXPECT_EQ(cardTitle(switcher, untitled), std::nullopt);
    EXPECT_EQ(cardTitle(switcher, titled), QStringLiteral("Inbox"));
}

TEST(CardBarMetricsTest, MeasuredBarsAddTheirHeightsAndSpacing) {
    const std::optional<QString> title = QStringLiteral("Inbox");
    const double line = systemLine();
    PreviewConfiguration c = cardConfiguration();
    // Title and buttons in one top bar.
    EXPECT_DOUBLE_EQ(previewCardBarsHeight(c, title, true), std::max(line + 10, 26.0) + 4);
    // Apart: two bars.
    c.buttonPosition = P::bottomCenter;
    EXPECT_DOUBLE_EQ(previewCardBarsHeight(c, title, true), line + 10 + 4 + 26 + 4);
    // No actions: the buttons' bar goes.
    EXPECT_DOUBLE_EQ(previewCardBarsHeight(c, title, false), line + 10 + 4);
    // A hidden title and buttons waiting for the pointer still reserve the buttons' bar.
    c.titleVisibility = PreviewElementVisibility::hidden;
    c.buttonVisibility = PreviewElementVisibility::onHover;
    EXPECT_DOUBLE_EQ(previewCardBarsHeight(c, title, true), 26 + 4);
    const CardBarLayout bottom = measuredCardBarLayout(c, title, true, false);
    EXPECT_TRUE(bottom.buttonsRevealedOnHover);
    EXPECT_FALSE(bottom.buttonsShown);
    EXPECT_EQ(bottom.buttonsPlace, CardBarPlace::center);
    // Controls laid over the image add nothing.
    c.embedControls = true;
    EXPECT_EQ(previewCardBarsHeight(c, title, true), 0);
    // Hidden buttons and no title: no bars at all.
    PreviewConfiguration bare = cardConfiguration();
    bare.embedControls = false;
    bare.buttonVisibility = PreviewElementVisibility::hidden;
    bare.showTitle = false;
    EXPECT_EQ(previewCardBarsHeight(bare, title, true), 0);
}

}  // namespace
}  // namespace previewcards_test
