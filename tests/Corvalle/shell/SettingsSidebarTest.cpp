#include "Corvalle/shell/SettingsSidebarChoice.h"
#include "Corvalle/shell/SettingsSidebarGroups.h"

#include <gtest/gtest.h>

using corvalle::SettingsSidebarChoice;
using corvalle::SettingsTab;

namespace {

SettingsTab tab(int id, std::optional<QString> group, bool danger = false, std::function<void()> action = {}) {
    return {id, QString("Tab %1").arg(id), "gearshape", std::nullopt, danger, std::move(group), std::move(action)};
}

TEST(SettingsSidebarGroups, GroupsAreRunsOfEqualTitles) {
    const auto groups = corvalle::settingsSidebarGroups(
        {tab(1, std::nullopt), tab(2, "A"), tab(3, "A"), tab(4, "B"), tab(5, "A"), tab(6, std::nullopt)});
    ASSERT_EQ(groups.size(), 5);
    const QList<std::pair<std::optional<QString>, int>> shape = {
        {groups[0].title, int(groups[0].tabs.size())}, {groups[1].title, int(groups[1].tabs.size())},
        {groups[2].title, int(groups[2].tabs.size())}, {groups[3].title, int(groups[3].tabs.size())},
        {groups[4].title, int(groups[4].tabs.size())}};
    const QList<std::pair<std::optional<QString>, int>> expected = {
        {std::nullopt, 1}, {"A", 2}, {"B", 1}, {"A", 1}, {std::nullopt, 1}};
    EXPECT_EQ(shape, expected);
}

TEST(SettingsTab, EqualityCoversIdTitleIconAndDangerOnly) {
    SettingsTab a = tab(1, "A", false, [] {});
    SettingsTab b = tab(1, "B");
    b.color = QColor(Qt::red);
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.isDanger = true;
    EXPECT_NE(a, b);
}

class SettingsSidebarChoiceTest : public ::testing::Test {
protected:
    SettingsSidebarChoiceTest() {
        choice.setTabs({tab(1, std::nullopt), tab(2, std::nullopt), tab(5, std::nullopt, false, [this] { ++commands; }),
                        tab(20, std::nullopt, true, [this] { ++resets; }), tab(21, std::nullopt, true),
                        tab(22, std::nullopt, true, [this] { ++quits; })});
    }

    int selected = 1;
    int commands = 0;
    int resets = 0;
    int quits = 0;
    SettingsSidebarChoice choice{[this] { return selected; }, [this](int id) { selected = id; }};
};

TEST_F(SettingsSidebarChoiceTest, ADangerousCommandRunsOnTheSecondClickOnly) {
    choice.choose(20);
    EXPECT_EQ(choice.armedDangerAction(), 20);
    EXPECT_EQ(resets, 0);
    choice.choose(20);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(choice.armedDangerAction(), std::nullopt);
    EXPECT_EQ(selected, 1);

    // Without an action it only toggles.
    choice.choose(21);
    choice.choose(21);
    EXPECT_EQ(choice.armedDangerAction(), std::nullopt);
    EXPECT_EQ(selected, 1);
}

TEST_F(SettingsSidebarChoiceTest, AnotherChoiceDisarmsOrRearms) {
    choice.choose(20);
    choice.choose(22);
    EXPECT_EQ(choice.armedDangerAction(), 22);
    choice.choose(2);
    EXPECT_EQ(choice.armedDangerAction(), std::nullopt);
    EXPECT_EQ(selected, 2);
    choice.choose(22);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(resets, 0);

    // A selection made elsewhere leaves the armed tab alone.
    selected = 1;
    EXPECT_EQ(choice.armedDangerAction(), 22);
}

TEST_F(SettingsSidebarChoiceTest, CommandsRunEveryTimeAndUnknownValuesDoNothing) {
    choice.choose(20);
    choice.choose(5);
    choice.choose(5);
    EXPECT_EQ(commands, 2);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(choice.armedDangerAction(), std::nullopt);

    choice.choose(20);
    choice.choose(99);
    choice.choose(std::nullopt);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(choice.armedDangerAction(), 20);
}

}  // namespace
