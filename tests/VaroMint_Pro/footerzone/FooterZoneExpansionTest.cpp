#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansion.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneInputs.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace varomint {
namespace {

namespace K = SettingsKeys;
using State = DockExpansionState;

// The zone's expansion over a real controller, with its effects on the neighbours counted.
struct FooterZoneExpansionTest : ::testing::Test {
    platform::test::SimScope sim;
    Defaults& store = Defaults::standard();
    DockExpansionController controller{nullptr, [](HapticIntensity) {}, [] { return true; }};
    int refreshes = 0;
    int fileTraySelections = 0;
    int clears = 0;
    QList<FooterZoneExpansion::Prefetch> prefetches;
    std::unique_ptr<FooterZoneExpansion> zone;

    void make() {
        zone = std::make_unique<FooterZoneExpansion>(
            controller, store,
            FooterZoneExpansion::Hooks{.refreshPages = [this] { ++refreshes; },
                                       .selectFileTrayPage = [this] { ++fileTraySelections; },
                                       .clearSelection = [this] { ++clears; },
                                       .prefetch = [this](const auto& p) { prefetches.append(p); }},
            sim.platform());
    }
    void turn() { sim.exec().runUntilIdle(); }
    void settle() { sim.exec().advance(1s); }
};

TEST_F(FooterZoneExpansionTest, AppearingOnAnOpenTierShowsItFullyOpenAtOnceAndAClosedOneEmpty) {
    make();
    EXPECT_FALSE(zone->showFooter());
    EXPECT_EQ(zone->revealProgress(), 1) << "before the first appearance";
    zone->appear();
    EXPECT_FALSE(zone->showFooter());
    EXPECT_EQ(zone->revealProgress(), 0);
    EXPECT_EQ(refreshes, 0);

    controller.setState(State::superExpanded);
    settle();
    auto second = FooterZoneExpansion(controller, store, {.refreshPages = [this] { ++refreshes; }}, sim.platform());
    const int before = refreshes;
    second.appear();
    EXPECT_TRUE(second.showFooter());
    EXPECT_EQ(second.revealProgress(), 1);
    EXPECT_FALSE(second.isRevealAnimating());
    EXPECT_EQ(refreshes, before + 1);
}

TEST_F(FooterZoneExpansionTest, OpeningInsertsTheContentShutAndRevealsItFromTheNextTurn) {
    make();
    zone->appear();
    controller.expand();
    EXPECT_TRUE(zone->showFooter());
    EXPECT_EQ(zone->revealProgress(), 0);
    EXPECT_FALSE(zone->isRevealAnimating()) << "the spring waits for the next turn of the main queue";
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(clears, 0);
    turn();
    EXPECT_TRUE(zone->isRevealAnimating());
    sim.exec().advance(50ms);
    EXPECT_GT(zone->revealProgress(), 0);
    EXPECT_LT(zone->revealProgress(), 1);
    settle();
    EXPECT_EQ(zone->revealProgress(), 1);
    EXPECT_TRUE(zone->showFooter());
}

TEST_F(FooterZoneExpansionTest, ACollapseBeforeTheRevealStartsRemovesTheContentWithoutOpeningIt) {
    make();
    zone->appear();
    controller.expand();
    controller.collapse();
    EXPECT_EQ(clears, 1);
    turn();
    settle();
    EXPECT_FALSE(zone->showFooter());
    EXPECT_EQ(zone->revealProgress(), 0);
}

TEST_F(FooterZoneExpansionTest, ClosingClearsTheSelectionAndRemovesTheContentOnlyWhenTheSpringEnds) {
    make();
    zone->appear();
    controller.expand();
    settle();
    controller.collapse();
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(zone->showFooter()) << "the content stays while it closes";
    sim.exec().advance(50ms);
    EXPECT_GT(zone->revealProgress(), 0);
    EXPECT_TRUE(zone->showFooter());
    settle();
    EXPECT_FALSE(zone->showFooter());
    EXPECT_EQ(zone->revealProgress(), 0);
}

TEST_F(FooterZoneExpansionTest, ReopeningWhileClosingAnimatesBackFromWhereItStandsAndKeepsTheContent) {
    make();
    zone->appear();
    controller.expand();
    settle();
    int removals = 0;
    QObject::connect(zone.get(), &FooterZoneExpansion::showFooterChanged, [&](bool shown) { removals += !shown; });
    controller.collapse();
    sim.exec().advance(50ms);
    const double midway = zone->revealProgress();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 1);
    controller.expand();
    EXPECT_EQ(zone->revealProgress(), midway) << "no jump back to 0";
    EXPECT_TRUE(zone->isRevealAnimating());
    settle();
    EXPECT_EQ(zone->revealProgress(), 1);
    EXPECT_TRUE(zone->showFooter());
    EXPECT_EQ(removals, 0);
    EXPECT_EQ(clears, 1) << "the interrupted close still cleared the selection";
}

TEST_F(FooterZoneExpansionTest, AnOpeningAskedToFocusTheTrayLandsOnItAndClearsTheRequest) {
    make();
    zone->appear();
    controller.expand(true);
    EXPECT_EQ(fileTraySelections, 1);
    EXPECT_FALSE(controller.focusFileTrayOnOpen());
    controller.collapse();
    settle();
    controller.expand();
    EXPECT_EQ(fileTraySelections, 1) << "a plain opening shows the remembered page";
    EXPECT_EQ(refreshes, 2);
}

TEST_F(FooterZoneExpansionTest, TurningTheTrayOffCollapsesTheTierAndTurningItOnDoesNothing) {
    make();
    zone->appear();
    controller.expand();
    settle();
    store.set(K::enableFileTray(), false);
    turn();
    EXPECT_EQ(controller.state(), State::expanded);
    settle();
    EXPECT_FALSE(zone->showFooter());
    store.set(K::enableFileTray(), true);
    turn();
    EXPECT_EQ(controller.state(), State::expanded);
}

TEST_F(FooterZoneExpansionTest, PrefetchWarmsTheFirstThreePinnedFoldersWithTheirSortSettings) {
    QList<FileTrayPinnedFolder> five;
    for (int i = 0; i < 5; ++i) five.append({.id = QString::number(i), .path = QStringLiteral("/f%1").arg(i)});
    store.set(K::fileTrayPinnedFolders(), five);
    store.set(K::folderSortReversed(), {{QStringLiteral("/f1"), true}});
    make();
    zone->appear();
    ASSERT_EQ(prefetches.size(), 1);
    EXPECT_EQ(prefetches[0].folders, five.mid(0, 3));
    EXPECT_EQ(prefetches[0].sortReversed.value(QStringLiteral("/f1")), true);
    EXPECT_EQ(prefetches[0].itemLimit, 12);
    controller.expand();
    EXPECT_EQ(prefetches.size(), 2);
    // Every change of the folders or their sorting warms them again.
    store.set(K::folderSortOrders(), {{QStringLiteral("/f0"), FolderSortOrder::name}});
    store.set(K::folderSortDisabled(), {{QStringLiteral("/f0"), true}});
    turn();
    ASSERT_EQ(prefetches.size(), 4);
    EXPECT_EQ(prefetches.back().sortOrders.value(QStringLiteral("/f0")), FolderSortOrder::name);
    EXPECT_EQ(prefetches.back().sortDisabled.value(QStringLiteral("/f0")), true);
}

TEST_F(FooterZoneExpansionTest, APageConfigurationChangeRefreshesThePagesInsideTheRevealAnimation) {
    make();
    store.set(K::shelfPageConfiguration(), ShelfPageConfiguration::openAppsOnly);
    turn();
    EXPECT_EQ(refreshes, 1) << "without an animated refresh, a plain one";

    QList<std::optional<SpringCurve>> animated;
    FooterZoneExpansion animatedZone(controller, store,
                                     {.refreshPages = [this] { ++refreshes; },
                                      .refreshPagesAnimated = [&](std::optional<SpringCurve> a) { animated.append(a); }},
                                     sim.platform());
    store.set(K::shelfPageConfiguration(), ShelfPageConfiguration::both);
    turn();
    ASSERT_EQ(animated.size(), 1);
    ASSERT_TRUE(animated[0]);
    EXPECT_DOUBLE_EQ(animated[0]->response(), 0.2);
    store.set(K::globalAnimationSpeed(), 4.0);
    store.set(K::shelfPageConfiguration(), ShelfPageConfiguration::fileTrayOnly);
    turn();
    ASSERT_EQ(animated.size(), 2);
    EXPECT_FALSE(animated[1]) << "no animation at the fastest speed";
}

TEST_F(FooterZoneExpansionTest, AtTheFastestAnimationSpeedEveryStepHappensAtOnce) {
    store.set(K::globalAnimationSpeed(), 4.0);
    make();
    zone->appear();
    controller.expand();
    turn();
    EXPECT_FALSE(zone->isRevealAnimating());
    EXPECT_EQ(zone->revealProgress(), 1);
    controller.collapse();
    EXPECT_FALSE(zone->showFooter());
    EXPECT_EQ(zone->revealProgress(), 0);
}

TEST_F(FooterZoneExpansionTest, TwiceTheAnimationSpeedOpensInHalfTheTime) {
    const auto openingTime = [this] {
        controller.expand();
        turn();
        int frames = 0;
        while (zone->isRevealAnimating() && frames < 200) {
            sim.exec().advance(16ms);
            ++frames;
        }
        controller.collapse();
        settle();
        return frames;
    };
    make();
    zone->appear();
    const int normal = openingTime();
    store.set(K::globalAnimationSpeed(), 2.0);
    const int doubled = openingTime();
    EXPECT_NEAR(doubled, normal / 2.0, 2);
}

TEST(FooterZoneCrossExtentTest, TheZoneIsTheIconAndItsMarginsAcrossPlusLabelsOnHorizontalDocks) {
    struct Case {
        DockPosition position;
        double expected;
    };
    for (const Case& c : {Case{DockPosition::left, 56}, Case{DockPosition::right, 56}, Case{DockPosition::bottom, 81},
                          Case{DockPosition::top, 81}})
        EXPECT_EQ(footerZoneCrossExtent(c.position, 48), c.expected) << int(c.position);
}

}  // namespace
}  // namespace varomint
