#include "fixtures/dock/ProfilesOnFirstUse.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRows.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRules.h"
#include "VaroMint_Pro/settingspages/general/PerDisplayDockSettingsSection.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

namespace settingsdisplay_test {
namespace {

// Picks an option as the user does.
void choose(QComboBox* menu, int option) {
    menu->setCurrentIndex(option);
    emit menu->activated(option);
}

using namespace varomint;
namespace K = SettingsKeys;

QString descriptionOf(corvalle::SettingsTitleBlock* titles) {
    return titles && titles->description() ? titles->description()->text() : QString();
}
QString descriptionOf(QWidget* card) { return descriptionOf(card->findChild<corvalle::SettingsTitleBlock*>()); }

class PerDisplaySectionTest : public ::testing::Test {
protected:
    explicit PerDisplaySectionTest(const char* scenario = "two-displays") : sim(scenario) {}

    const Defaults& store() { return Defaults::standard(); }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }
    QList<DisplayKey> keys() {
        const ScreenFunctions functions(sim.platform().screens(), dockProfiles.screenMemory());
        QList<DisplayKey> out;
        for (const platform::Screen& s : functions.screens()) out << functions.displayKey(s);
        return out;
    }
    PerDisplayDockSettingsSection& section() {
        if (!section_) {
            section_ = std::make_unique<PerDisplayDockSettingsSection>(nullptr, dockProfiles(), dockProfiles.screenMemory());
            section_->resize(640, 1400);
            section_->show();
            settle();
        }
        return *section_;
    }
    DisplayDockRows* group(int index) {
        const QList<DisplayDockRows*> groups = section().displayGroups();
        return index < groups.size() ? groups[index] : nullptr;
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    std::unique_ptr<PerDisplayDockSettingsSection> section_;
};

class SingleDisplaySectionTest : public PerDisplaySectionTest {
protected:
    SingleDisplaySectionTest() : PerDisplaySectionTest("default") {}
};

TEST_F(SingleDisplaySectionTest, OneDisplayShowsOnlyTheNote) {
    ASSERT_EQ(keys().size(), 1);
    EXPECT_EQ(section().displaysNoteText(),
              "Connect another display to set per-display visibility, edge, and profile overrides.");
    EXPECT_TRUE(section().screenModePicker()->isHidden());
    EXPECT_TRUE(section().displayGroups().isEmpty());
}

TEST_F(PerDisplaySectionTest, TwoDisplaysWithNoOverridesFollowTheGlobalChoices) {
    ASSERT_EQ(keys().size(), 2);
    EXPECT_TRUE(section().displaysNoteText().startsWith("Turn the dock on or off per display"));
    EXPECT_FALSE(section().screenModePicker()->isHidden());
    EXPECT_EQ(descriptionOf(section().screenModePicker()->titleBlock()), "Every display, except those you turn off below.");
    ASSERT_EQ(section().displayGroups().size(), 2);
    for (int i = 0; i < 2; ++i) {
        DisplayDockRows* rows = group(i);
        EXPECT_EQ(rows->stableIdentifier(), keys()[i].stableIdentifier);
        EXPECT_EQ(rows->header()->text(), QStringLiteral("Display %1").arg(i + 1));
        EXPECT_TRUE(rows->showDockToggle()->toggle()->isChecked());
        EXPECT_TRUE(rows->showDockToggle()->isEnabled());
        EXPECT_EQ(descriptionOf(rows->showDockToggle()->titleBlock()), "Shown by default on this display");
        ASSERT_NE(rows->edgePicker(), nullptr);
        EXPECT_EQ(rows->edgePicker()->menu()->currentText(), "Use Global");
        EXPECT_EQ(descriptionOf(rows->edgePicker()->titleBlock()), "Using global bottom");
    }
}

TEST_F(PerDisplaySectionTest, TheShowDockSwitchKeepsAnExplicitEntryAndHidesTheOverrideRows) {
    const DisplayKey second = keys()[1];
    group(1)->showDockToggle()->toggle()->click();
    settle();
    EXPECT_EQ(store().get(K::displayDockEnabledMapping()), (QMap<QString, bool>{{second.stableIdentifier, false}}));
    EXPECT_EQ(descriptionOf(group(1)->showDockToggle()->titleBlock()), "Dock hidden on this display");
    EXPECT_EQ(group(1)->edgePicker(), nullptr);
    EXPECT_EQ(group(1)->profilePicker(), nullptr);
    EXPECT_NE(group(0)->edgePicker(), nullptr) << "the other display keeps its rows";

    group(1)->showDockToggle()->toggle()->click();
    settle();
    EXPECT_EQ(store().get(K::displayDockEnabledMapping()), (QMap<QString, bool>{{second.stableIdentifier, true}}));
    EXPECT_EQ(descriptionOf(group(1)->showDockToggle()->titleBlock()), "Dock shown on this display");
    EXPECT_NE(group(1)->edgePicker(), nullptr);
}

TEST_F(PerDisplaySectionTest, InMainScreenModeOnlyTheMainDisplayCarriesADockAndNoSwitchCanBeUsed) {
    (void)store().set(K::dockPinEnabled(), true);
    (void)store().set(K::dockScreenMode(), DockScreenMode::mainScreen);
    // An entry that turned the main display off plays no part in this mode.
    (void)store().set(K::displayDockEnabledMapping(), {{keys()[0].stableIdentifier, false}});
    settle();
    EXPECT_EQ(descriptionOf(section().screenModePicker()->titleBlock()),
              "Only the main display — the dock follows whichever display is currently primary.");
    EXPECT_FALSE(group(0)->showDockToggle()->isEnabled());
    EXPECT_FALSE(group(1)->showDockToggle()->isEnabled());
    EXPECT_TRUE(group(0)->showDockToggle()->toggle()->isChecked());
    EXPECT_FALSE(group(1)->showDockToggle()->toggle()->isChecked());
    EXPECT_NE(group(0)->edgePicker(), nullptr);
    EXPECT_NE(group(0)->anchorOffsetSlider(), nullptr);
    EXPECT_EQ(group(1)->edgePicker(), nullptr);
    EXPECT_EQ(group(1)->anchorOffsetSlider(), nullptr);
}

TEST_F(PerDisplaySectionTest, TheEdgePickerWritesAnOverrideAndUseGlobalRemovesIt) {
    const QString second = keys()[1].stableIdentifier;
    struct Case {
        int option;
        std::optional<DockPosition> stored;
        const char* text;
    };
    for (const Case& c : {Case{2, DockPosition::left, "Override: Left"}, Case{1, DockPosition::bottom, "Override: Bottom"},
                          Case{3, DockPosition::right, "Override: Right"}, Case{0, std::nullopt, "Using global bottom"}}) {
        choose(group(1)->edgePicker()->menu(), c.option);
        settle();
        const QMap<QString, DockPosition> mapping = store().get(K::displayDockPositionMapping());
        EXPECT_EQ(perDisplayValue(mapping, keys()[1]), c.stored) << c.text;
        EXPECT_FALSE(mapping.contains(keys()[0].stableIdentifier)) << c.text;
        EXPECT_EQ(descriptionOf(group(1)->edgePicker()->titleBlock()), c.text);
    }
    // A stored top is shown at the bottom and left as it is until an edge is picked.
    (void)store().set(K::displayDockPositionMapping(), {{second, DockPosition::top}});
    (void)store().set(K::dockPosition(), DockPosition::right);
    settle();
    EXPECT_EQ(group(1)->edgePicker()->menu()->currentText(), "Bottom");
    EXPECT_EQ(descriptionOf(group(1)->edgePicker()->titleBlock()), "Override: Bottom");
    EXPECT_EQ(descriptionOf(group(0)->edgePicker()->titleBlock()), "Using global right");
    EXPECT_EQ(store().get(K::displayDockPositionMapping()).value(second), DockPosition::top);
}

TEST_F(PerDisplaySectionTest, UseGlobalRemovesAnEntryStoredUnderAnotherFormOfTheDisplay) {
    const DisplayKey twin(QStringLiteral("1552-41186-serial"), {QStringLiteral("1552-41186-UUID"), QStringLiteral("1552-41186-serial")});
    QMap<QString, DockPosition> mapping{{QStringLiteral("1552-41186-UUID"), DockPosition::left}};
    setDisplayEdgeSelection(mapping, twin, DisplayDockPositionSelection::global);
    EXPECT_EQ(perDisplayValue(mapping, twin), std::nullopt);
    EXPECT_EQ(displayEdgeSelection(mapping, twin), DisplayDockPositionSelection::global);
}

TEST_F(PerDisplaySectionTest, TheProfilePickerNamesEnabledProfilesAndFallsBackForAGoneOne) {
    DockProfile work(QStringLiteral("work"), QStringLiteral("Work"), {});
    DockProfile off(QStringLiteral("off"), QStringLiteral("Off"), {});
    off.isEnabled = false;
    dockProfiles().setProfiles({DockProfile::defaultProfile(), work, off});
    settle();
    ASSERT_NE(group(1)->profilePicker(), nullptr);
    QComboBox* menu = group(1)->profilePicker()->menu();
    ASSERT_EQ(menu->count(), 3) << "Active Profile and the two enabled profiles";
    EXPECT_EQ(menu->itemText(0), "Active Profile");
    EXPECT_EQ(menu->itemText(2), "Work");
    EXPECT_EQ(descriptionOf(group(1)->profilePicker()->titleBlock()), "Follows the active profile");

    choose(menu, 2);
    settle();
    EXPECT_EQ(perDisplayValue(store().get(K::displayProfileMapping()), keys()[1]), QStringLiteral("work"));
    EXPECT_EQ(descriptionOf(group(1)->profilePicker()->titleBlock()), "Always shows Work");
    choose(group(1)->profilePicker()->menu(), 0);
    settle();
    EXPECT_TRUE(store().get(K::displayProfileMapping()).isEmpty());

    // A disabled profile's id stays stored; no option stands for it.
    (void)store().set(K::displayProfileMapping(), {{keys()[1].stableIdentifier, QStringLiteral("off")}});
    settle();
    EXPECT_EQ(group(1)->profilePicker()->menu()->currentIndex(), -1);
    EXPECT_EQ(descriptionOf(group(1)->profilePicker()->titleBlock()), "Follows the active profile");
    EXPECT_EQ(store().get(K::displayProfileMapping()).value(keys()[1].stableIdentifier), "off");

    dockProfiles().setProfiles({off});
    settle();
    EXPECT_EQ(group(1)->profilePicker(), nullptr) << "no enabled profile, no picker";
}

TEST_F(PerDisplaySectionTest, TheAnchorOffsetIsStoredOnlyWhereItDiffersFromTheGlobalOne) {
    EXPECT_EQ(group(0)->anchorOffsetSlider(), nullptr) << "anchoring is off";
    (void)store().set(K::dockPinEnabled(), true);
    settle();
    corvalle::SettingsCGFloatSlider* slider = group(1)->anchorOffsetSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(descriptionOf(slider),
              "Following the global anchor offset. Move the slider to set one just for this display.");
    slider->slider()->setValue(slider->slider()->value() + 5);  // five steps of 10
    settle();
    EXPECT_EQ(perDisplayValue(store().get(K::displayDockPinOffsetMapping()), keys()[1]), 150.0);
    EXPECT_EQ(descriptionOf(group(1)->anchorOffsetSlider()),
              "This display uses its own anchor offset. Reset to follow the global value again.");
    EXPECT_EQ(group(1)->anchorOffsetSlider(), slider) << "moving the slider keeps it";

    group(1)->anchorOffsetSlider()->slider()->setValue(slider->slider()->value() - 5);
    settle();
    EXPECT_TRUE(store().get(K::displayDockPinOffsetMapping()).isEmpty()) << "back at the global value";
    EXPECT_EQ(descriptionOf(group(1)->anchorOffsetSlider()),
              "Following the global anchor offset. Move the slider to set one just for this display.");

    (void)store().set(K::dockStyle(), DockStyle::taskbar);
    settle();
    EXPECT_EQ(group(1)->anchorOffsetSlider(), nullptr) << "a taskbar has no anchor";
    EXPECT_TRUE(section().anchorSection()->isHidden());
}

TEST_F(PerDisplaySectionTest, GroupsFollowTheDisplaysAndKeepTheirIdentity) {
    const QString second = keys()[1].stableIdentifier;
    (void)store().set(K::displayDockPositionMapping(), {{second, DockPosition::left}});
    settle();
    DisplayDockRows* first = group(0);
    ASSERT_EQ(section().displayGroups().size(), 2);

    QList<platform::sim::DisplayState> displays = sim.desktop().displays();
    sim.desktop().setDisplays({displays[0]});
    settle();
    EXPECT_TRUE(section().displayGroups().isEmpty());
    EXPECT_EQ(section().displaysNoteText(),
              "Connect another display to set per-display visibility, edge, and profile overrides.");
    EXPECT_EQ(store().get(K::displayDockPositionMapping()).value(second), DockPosition::left)
        << "a display that went keeps its entries";

    sim.desktop().setDisplays(displays);
    settle();
    ASSERT_EQ(section().displayGroups().size(), 2);
    EXPECT_EQ(group(1)->edgePicker()->menu()->currentText(), "Left");

    // Another change that keeps both displays keeps their groups.
    first = group(0);
    displays[1].bounds.moveLeft(displays[1].bounds.left() + 100);
    sim.desktop().setDisplays(displays);
    settle();
    EXPECT_EQ(group(0), first);
}

TEST_F(PerDisplaySectionTest, TheGlobalEdgePickerShowsATopEdgeAsBottomAndTheVerticalNoteFollowsEveryDisplay) {
    (void)store().set(K::dockPosition(), DockPosition::top);
    settle();
    EXPECT_EQ(section().orientationPicker()->menu()->currentText(), "Bottom");
    EXPECT_TRUE(section().verticalDockNote()->isHidden());
    (void)store().set(K::displayDockPositionMapping(), {{keys()[1].stableIdentifier, DockPosition::right}});
    settle();
    EXPECT_FALSE(section().verticalDockNote()->isHidden());
    (void)store().set(K::displayDockPositionMapping(), {});
    choose(section().orientationPicker()->menu(), 1);
    settle();
    EXPECT_EQ(store().get(K::dockPosition()), DockPosition::left);
    EXPECT_FALSE(section().verticalDockNote()->isHidden());
}

TEST_F(PerDisplaySectionTest, TheAnchorRowsFollowAnchoring) {
    EXPECT_TRUE(section().anchoredEndRow()->isHidden());
    EXPECT_FALSE(section().screenMarginRow()->isHidden());
    (void)store().set(K::dockPinEnabled(), true);
    settle();
    EXPECT_FALSE(section().anchoredEndRow()->isHidden());
    EXPECT_TRUE(section().screenMarginRow()->isHidden());
    ASSERT_NE(section().anchorOffsetSlider(), nullptr);
    // Display 2 is 2560 wide: half of it is the longest offset.
    EXPECT_EQ(section().anchorOffsetSlider()->options().range.upper, 1280);
}

TEST(MaxAnchorOffsetTest, HalfTheLongestDockSideRoundedUpToTenAndAtLeast500) {
    const DisplayKey a("a");
    struct Case {
        double width, height;
        DockPosition edge;
        double expected;
    };
    for (const Case& c : {Case{1512, 982, DockPosition::bottom, 760}, Case{1440, 900, DockPosition::left, 500},
                          Case{1001, 700, DockPosition::bottom, 510}, Case{800, 1600, DockPosition::right, 800}}) {
        const QList<ConnectedDisplay> displays{{a, QRectF(0, 0, c.width, c.height)}};
        EXPECT_EQ(maxAnchorOffset(displays, {}, c.edge), c.expected) << c.width << "x" << c.height;
    }
    EXPECT_EQ(maxAnchorOffset({}, {}, DockPosition::bottom), 500);
    // A display's own edge counts over the global one.
    const QList<ConnectedDisplay> tall{{a, QRectF(0, 0, 1000, 1600)}};
    EXPECT_EQ(maxAnchorOffset(tall, {{"a", DockPosition::left}}, DockPosition::bottom), 800);
}

}  // namespace
}  // namespace settingsdisplay_test
