#include "Corvalle/shell/SettingsRevealModel.h"
#include "Corvalle/shell/SettingsSearchHighlight.h"
#include "Corvalle/shell/SettingsTabbedPageTarget.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

using corvalle::SettingsRevealModel;
using corvalle::SettingsSearchHighlight;
using namespace std::chrono_literals;

namespace {

class SettingsRevealTest : public ::testing::Test {
protected:
    SettingsRevealTest() { page.mountedChanged({"general.present"}); }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    QStringList scrolled;
    SettingsRevealModel page{[this](const QString& id) { scrolled.append(id); }};
};

TEST_F(SettingsRevealTest, APresentTargetIsScrolledToAfterAppearingOrChanging) {
    page.appear("general.present");
    sim.exec().advance(299ms);
    EXPECT_TRUE(scrolled.isEmpty());
    sim.exec().advance(1ms);
    EXPECT_EQ(scrolled, QStringList{"general.present"});

    page.targetChanged(std::nullopt);
    page.targetChanged("general.present");
    sim.exec().advance(50ms);
    EXPECT_EQ(scrolled.size(), 2);
    sim.exec().advance(5s);
    EXPECT_FALSE(page.showsUnreachableHint());
}

TEST_F(SettingsRevealTest, AnAbsentTargetShowsTheHintOnceForTheLatestRequest) {
    page.appear("general.a");
    sim.exec().advance(1s);
    page.targetChanged("general.b");
    sim.exec().advance(1199ms);
    EXPECT_FALSE(page.showsUnreachableHint());
    sim.exec().advance(1ms);
    EXPECT_TRUE(page.showsUnreachableHint());
    EXPECT_TRUE(scrolled.isEmpty());
    sim.exec().advance(2499ms);
    EXPECT_TRUE(page.showsUnreachableHint());
    sim.exec().advance(1ms);
    EXPECT_FALSE(page.showsUnreachableHint());
}

TEST_F(SettingsRevealTest, ATargetThatTurnsUpInTimeIsScrolledToWithoutAHint) {
    page.targetChanged("general.late");
    // Clearing the target withdraws nothing.
    page.targetChanged(std::nullopt);
    sim.exec().advance(500ms);
    page.mountedChanged({"general.present", "general.late"});
    sim.exec().advance(50ms);
    EXPECT_EQ(scrolled, QStringList{"general.late"});
    sim.exec().advance(5s);
    EXPECT_FALSE(page.showsUnreachableHint());
}

TEST_F(SettingsRevealTest, ATargetReportedAfterItsHintIsNotScrolledTo) {
    page.targetChanged("general.late");
    sim.exec().advance(1200ms);
    ASSERT_TRUE(page.showsUnreachableHint());
    page.mountedChanged({"general.present", "general.late"});
    sim.exec().advance(100ms);
    EXPECT_TRUE(scrolled.isEmpty());
    EXPECT_TRUE(page.showsUnreachableHint());

    // A later wait that ends in time withdraws the hint at once.
    page.targetChanged("general.later");
    page.mountedChanged({"general.present", "general.late", "general.later"});
    EXPECT_FALSE(page.showsUnreachableHint());
}

TEST_F(SettingsRevealTest, AHintShownAgainStaysAFullSpanAfterItsSecondShowing) {
    page.targetChanged("general.x");
    sim.exec().advance(1200ms);  // shown
    page.targetChanged("general.y");
    page.mountedChanged({"general.present", "general.y"});  // withdrawn
    page.targetChanged("general.z");
    sim.exec().advance(1200ms);  // shown again, 1.2 s after the first
    ASSERT_TRUE(page.showsUnreachableHint());
    sim.exec().advance(1300ms);  // the first showing's expiry has passed
    EXPECT_TRUE(page.showsUnreachableHint());
    sim.exec().advance(1200ms);
    EXPECT_FALSE(page.showsUnreachableHint());
}

TEST_F(SettingsRevealTest, LeavingThePageBeforeTheCheckPreventsTheHint) {
    page.appear("general.gone");
    sim.exec().advance(1s);
    page.disappear();
    sim.exec().advance(5s);
    EXPECT_FALSE(page.showsUnreachableHint());
}

class SettingsSearchHighlightTest : public ::testing::Test {
protected:
    SettingsSearchHighlightTest() {
        QObject::connect(&row, &SettingsSearchHighlight::highlightedChanged,
                         [this](bool on, std::chrono::milliseconds d) { changes.append({on, int(d.count())}); });
    }
    platform::test::SimScope sim{platform::sim::Scenario{}};
    SettingsSearchHighlight row{"general.row"};
    QList<std::pair<bool, int>> changes;
};

TEST_F(SettingsSearchHighlightTest, AMatchFlashesAndFadesAfterItsHold) {
    row.shown("general.row");
    EXPECT_TRUE(row.isHighlighted());
    sim.exec().advance(1199ms);
    EXPECT_TRUE(row.isHighlighted());
    sim.exec().advance(1ms);
    EXPECT_FALSE(row.isHighlighted());
    EXPECT_EQ(changes, (QList<std::pair<bool, int>>{{true, 200}, {false, 500}}));
}

TEST_F(SettingsSearchHighlightTest, MovingAwayFadesFastAndAnEarlierFadeEndsALaterMatch) {
    row.scrollTargetChanged("general.row");
    sim.exec().advance(300ms);
    row.scrollTargetChanged("general.other");
    EXPECT_EQ(changes.last(), (std::pair<bool, int>{false, 300}));
    row.scrollTargetChanged(std::nullopt);
    row.scrollTargetChanged("general.row");  // 0.3 s after the first match
    sim.exec().advance(900ms);               // the first match's fade fires
    EXPECT_FALSE(row.isHighlighted());
    EXPECT_EQ(changes.size(), 4);
}

TEST(SettingsTabbedPageTarget, TheMappingSwitchesSubTabsByExactId) {
    const QHash<QString, int> mapping = {{"dock.size", 1}, {"dock.colour", 2}};
    EXPECT_EQ(corvalle::settingsSubTabForTarget(mapping, "dock.colour", 1), 2);
    EXPECT_EQ(corvalle::settingsSubTabForTarget(mapping, "dock.colour", 2), std::nullopt);
    EXPECT_EQ(corvalle::settingsSubTabForTarget(mapping, "dock.colour.extra", 1), std::nullopt);
    EXPECT_EQ(corvalle::settingsSubTabForTarget(mapping, "Dock.Colour", 1), std::nullopt);
    EXPECT_EQ(corvalle::settingsSubTabForTarget(mapping, std::nullopt, 1), std::nullopt);
    EXPECT_EQ(corvalle::settingsSubTabForTarget({}, "dock.colour", 1), std::nullopt);
}

}  // namespace
