#include "Corvalle/shell/SettingsTabBuilder.h"

#include <gtest/gtest.h>

namespace corvalle {
namespace {

SettingsTab tab(int id) { return {id, QString::number(id), QStringLiteral("gearshape"), std::nullopt, false, std::nullopt, {}}; }

QList<int> ids(const QList<SettingsTab>& tabs) {
    QList<int> out;
    for (const SettingsTab& t : tabs) out.append(t.id);
    return out;
}

TEST(SettingsTabBuilderTest, ABlockJoinsTabsListsAndPresentOptionalPartsInTheWrittenOrder) {
    const QList<SettingsTab> widgets{tab(3), tab(4)};
    const std::optional<SettingsTab> absent;
    const std::optional<QList<SettingsTab>> absentList;
    EXPECT_EQ(ids(SettingsTabBuilder::build(tab(1), widgets, absent, std::optional(tab(5)), absentList, tab(2),
                                            std::optional(QList<SettingsTab>{tab(7), tab(6)}))),
              (QList<int>{1, 3, 4, 5, 2, 7, 6}));
    EXPECT_TRUE(SettingsTabBuilder::build().isEmpty());
    EXPECT_TRUE(SettingsTabBuilder::build(absent, absentList).isEmpty());
    // The tabs keep what equality leaves out.
    SettingsTab danger = tab(9);
    danger.group = QStringLiteral("About");
    int runs = 0;
    danger.action = [&runs] { ++runs; };
    const QList<SettingsTab> built = SettingsTabBuilder::build(danger);
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built[0].group, QStringLiteral("About"));
    built[0].action();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace corvalle
