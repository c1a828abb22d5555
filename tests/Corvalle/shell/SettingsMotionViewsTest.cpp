#include "Corvalle/shell/SettingsNewBadgeDot.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

using namespace std::chrono_literals;

TEST(NewBadgeDotTest, OnScreenTheDotScalesInAndOutBeforeItHides) {
    platform::test::SimScope sim;
    QWidget row;
    row.resize(200, 40);
    auto* dot = new SettingsNewBadgeDot(&row);
    dot->setVisible(false);  // off screen: at once
    EXPECT_TRUE(dot->isHidden());
    row.show();

    dot->setVisible(true);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(dot->presence(), 0);
    sim.exec().advance(100ms);
    EXPECT_GT(dot->presence(), 0.4);
    EXPECT_LT(dot->presence(), 0.9);
    sim.exec().advance(150ms);
    EXPECT_EQ(dot->presence(), 1);

    dot->setVisible(false);
    EXPECT_FALSE(dot->isShown());
    sim.exec().advance(100ms);
    EXPECT_TRUE(dot->isVisible());  // still scaling out
    EXPECT_LT(dot->presence(), 0.6);
    sim.exec().advance(150ms);
    EXPECT_TRUE(dot->isHidden());

    dot->setVisible(true);  // back mid-way or not, it grows from where it is
    sim.exec().advance(50ms);
    dot->setVisible(false);
    dot->setVisible(true);
    sim.exec().advance(300ms);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(dot->presence(), 1);
}

}  // namespace
}  // namespace corvalle
