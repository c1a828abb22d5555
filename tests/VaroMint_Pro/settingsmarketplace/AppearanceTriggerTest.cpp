#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/marketplace/AppearanceTrigger.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace settingsmarketplace_test {
namespace {

TEST(AppearanceTriggerTest, AHideAndShowInOneTurnIsOneAppearanceAndEachLaterShowingIsAnother) {
    platform::test::SimScope sim;
    QWidget page;
    int appearances = 0;
    new varomint::AppearanceTrigger(page, [&appearances] { ++appearances; });

    // A page switch pictures the new page by hiding and showing it at once.
    page.show();
    page.hide();
    page.show();
    EXPECT_EQ(appearances, 0) << "on the next turn, not during the switch";
    sim.exec().runUntilIdle();
    EXPECT_EQ(appearances, 1);

    page.hide();
    sim.exec().runUntilIdle();
    EXPECT_EQ(appearances, 1);
    page.show();
    sim.exec().runUntilIdle();
    EXPECT_EQ(appearances, 2);

    // Shown and gone again before its turn: no appearance.
    page.hide();
    page.show();
    page.hide();
    sim.exec().runUntilIdle();
    EXPECT_EQ(appearances, 2);
}

}  // namespace
}  // namespace settingsmarketplace_test
