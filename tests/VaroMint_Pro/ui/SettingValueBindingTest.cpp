#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QComboBox>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

using namespace varomint;

namespace {

// Controls on settings keys: a toggle, a picker and a slider each read their key, write it, and
// follow writes made elsewhere.
TEST(SettingValueBindingTest, ControlsReadWriteAndFollowTheirKeys) {
    platform::test::SimScope sim;
    const Defaults& defaults = Defaults::standard();
    QWidget page;

    defaults.set(SettingsKeys::showProfileButton(), false);
    auto* toggle = new corvalle::SettingsToggle(QStringLiteral("Profile Button"), {},
                                                settingValue(&page, SettingsKeys::showProfileButton()), &page);
    EXPECT_FALSE(toggle->toggle()->isChecked());
    toggle->toggle()->click();
    EXPECT_TRUE(defaults.get(SettingsKeys::showProfileButton()));
    defaults.set(SettingsKeys::showProfileButton(), false);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(toggle->toggle()->isChecked());

    const std::vector<RunningAppIndicatorStyle> styles = {RunningAppIndicatorStyle::dot, RunningAppIndicatorStyle::card};
    defaults.set(SettingsKeys::runningAppIndicatorStyle(), RunningAppIndicatorStyle::card);
    auto* picker = new corvalle::SettingsPicker(
        QStringLiteral("Indicator"), {}, std::nullopt, {QStringLiteral("Dot"), QStringLiteral("Card")},
        corvalle::choiceBinding(settingValue(&page, SettingsKeys::runningAppIndicatorStyle()), styles), &page);
    EXPECT_EQ(picker->menu()->currentIndex(), 1);
    picker->menu()->activated(0);
    EXPECT_EQ(defaults.get(SettingsKeys::runningAppIndicatorStyle()), RunningAppIndicatorStyle::dot);
    defaults.set(SettingsKeys::runningAppIndicatorStyle(), RunningAppIndicatorStyle::card);
    sim.exec().runUntilIdle();
    EXPECT_EQ(picker->menu()->currentIndex(), 1);

    defaults.set(SettingsKeys::iconSpacing(), 4.0);
    auto* slider = new corvalle::SettingsCGFloatSlider(QStringLiteral("Spacing"), {}, settingValue(&page, SettingsKeys::iconSpacing()),
                                                       {0, 20}, 1, QStringLiteral("%.0fpt"), true, true, std::nullopt, &page);
    slider->slider()->setValue(0);
    sim.exec().runUntilIdle();  // the never-zero rule hears the write like any other change
    EXPECT_EQ(defaults.get(SettingsKeys::iconSpacing()), 1);
    defaults.set(SettingsKeys::iconSpacing(), 12.0);
    sim.exec().runUntilIdle();
    EXPECT_EQ(slider->slider()->value(), 12);
}

// The observation ends with the page that owns it, even while the control's binding lives on.
TEST(SettingValueBindingTest, StopsFollowingWhenTheOwnerGoes) {
    platform::test::SimScope sim;
    auto page = std::make_unique<QWidget>();
    auto binding = settingValue(page.get(), SettingsKeys::iconSpacing());
    int heard = 0;
    binding->follow([&](const double&) { ++heard; });
    binding->setValue(7);
    sim.exec().runUntilIdle();
    EXPECT_EQ(heard, 1);
    page.reset();
    binding->setValue(8);
    sim.exec().runUntilIdle();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(binding->value(), 8);
}

}  // namespace
