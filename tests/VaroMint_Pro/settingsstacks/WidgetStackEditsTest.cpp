#include "VaroMint_Pro/settingspages/widgets/WidgetStackEdits.h"

#include <gtest/gtest.h>

namespace settingsstacks_test {
namespace {

using namespace varomint;
namespace E = widgetstackedits;

WidgetStackConfig stackOf(int count, std::optional<qint64> primary) {
    WidgetStackConfig stack{.id = QStringLiteral("s")};
    for (int i = 0; i < count; ++i)
        stack.widgetInstances.append({.id = QString::number(i), .typeId = QStringLiteral("clock")});
    stack.primaryIndex = primary;
    stack.activeIndex = 1;
    return stack;
}

QStringList order(const WidgetStackConfig& stack) {
    QStringList ids;
    for (const WidgetInstance& each : stack.widgetInstances) ids.append(each.id);
    return ids;
}

TEST(WidgetStackEditsTest, MovesExchangeTwoWidgetsAndTheMainMarkStaysOnItsWidget) {
    struct Case {
        qsizetype from, to;
        std::optional<qint64> primary;
        QStringList order;
        std::optional<qint64> primaryAfter;
    };
    const Case cases[] = {
        {1, 2, 1, {"0", "2", "1"}, 2},              // the main widget moves down
        {0, 1, 1, {"1", "0", "2"}, 0},              // the one above the main widget moves down
        {2, 1, std::nullopt, {"0", "2", "1"}, std::nullopt},
        {0, 2, 1, {"2", "1", "0"}, 1},              // a mark on neither stays
    };
    for (const Case& c : cases) {
        const std::optional<WidgetStackConfig> moved = E::movedWidget(stackOf(3, c.primary), c.from, c.to);
        ASSERT_TRUE(moved) << c.from << "->" << c.to;
        EXPECT_EQ(order(*moved), c.order) << c.from << "->" << c.to;
        EXPECT_EQ(moved->primaryIndex, c.primaryAfter) << c.from << "->" << c.to;
        EXPECT_EQ(moved->activeIndex, 1);
    }
    for (const auto& [from, to] : {std::pair<qsizetype, qsizetype>{0, -1}, {2, 3}, {-1, 0}, {3, 2}})
        EXPECT_FALSE(E::movedWidget(stackOf(3, 0), from, to)) << from << "->" << to;
}

TEST(WidgetStackEditsTest, RemovingAWidgetDropsOrLowersTheMainMark) {
    struct Case {
        qsizetype position;
        std::optional<qint64> primary, after;
    };
    const Case cases[] = {{1, 1, std::nullopt}, {0, 2, 1}, {2, 1, 1}, {0, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        const WidgetStackConfig removed = E::removedWidget(stackOf(3, c.primary), c.position);
        EXPECT_EQ(removed.widgetInstances.size(), 2) << c.position;
        EXPECT_FALSE(order(removed).contains(QString::number(c.position)));
        EXPECT_EQ(removed.primaryIndex, c.after) << c.position;
    }
    // A stale position removes nothing.
    EXPECT_EQ(E::removedWidget(stackOf(2, 1), 5), stackOf(2, 1));
}

TEST(WidgetStackEditsTest, TheMainWidgetIsTheClampedMarkAndTheStarTogglesIt) {
    EXPECT_EQ(E::mainPosition(stackOf(3, 7)), 2);
    EXPECT_EQ(E::mainPosition(stackOf(0, 0)), std::nullopt);
    EXPECT_EQ(E::mainPosition(stackOf(3, std::nullopt)), std::nullopt);
    EXPECT_EQ(E::toggledPrimary(stackOf(3, 1), 1, true).primaryIndex, std::nullopt);
    EXPECT_EQ(E::toggledPrimary(stackOf(3, 1), 2, false).primaryIndex, 2);
}

TEST(WidgetStackEditsTest, NamesAreTrimmedAndBlankNamesAreAbsent) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"   ", std::nullopt}, {"", std::nullopt}, {"  Work \n", QStringLiteral("Work")}, {"Home", QStringLiteral("Home")}};
    for (const auto& [text, name] : cases) EXPECT_EQ(E::withName(stackOf(1, 0), text).name, name) << text.toStdString();
}

TEST(WidgetStackEditsTest, AWidgetUpdateReplacesOnlyTheWidgetWithItsId) {
    WidgetInstance changed{.id = QStringLiteral("1"), .typeId = QStringLiteral("clock"), .contentScale = 1.4};
    const WidgetStackConfig updated = E::updatedWidget(stackOf(3, 0), changed);
    EXPECT_EQ(updated.widgetInstances.at(1), changed);
    EXPECT_EQ(updated.widgetInstances.at(0), stackOf(3, 0).widgetInstances.at(0));
    changed.id = QStringLiteral("gone");
    EXPECT_EQ(E::updatedWidget(stackOf(3, 0), changed), stackOf(3, 0));
}

}  // namespace
}  // namespace settingsstacks_test
