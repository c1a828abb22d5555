#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsButton.h"
#include "Corvalle/controls/SettingsCustomToggle.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSegmentedPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/KeyEvents.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

class BoundControlsTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
};

TEST_F(BoundControlsTest, ToggleWritesItsFlagAndFollowsWritesElsewhere) {
    auto on = localValue(false);
    SettingsToggle toggle(QStringLiteral("Show Dock"), {}, on);
    EXPECT_EQ(toggle.titleBlock()->description(), nullptr);  // no empty second line
    toggle.toggle()->click();
    EXPECT_TRUE(on->value());
    on->setValue(false);
    EXPECT_FALSE(toggle.toggle()->isChecked());
}

TEST_F(BoundControlsTest, TheSwitchKnobSpringsAcrossOnScreenAndJumpsOffIt) {
    using namespace std::chrono_literals;
    auto on = localValue(false);
    SettingsSwitch knob(on);
    on->setValue(true);  // not yet shown
    EXPECT_EQ(knob.knobPosition(), 1);
    knob.show();
    knob.click();
    EXPECT_FALSE(on->value());
    sim.exec().advance(50ms);
    EXPECT_GT(knob.knobPosition(), 0.1);
    EXPECT_LT(knob.knobPosition(), 0.9);
    on->setValue(true);  // a change made elsewhere turns it back without a jump
    sim.exec().advance(17ms);
    EXPECT_GT(knob.knobPosition(), 0.05);
    sim.exec().advance(1s);
    EXPECT_EQ(knob.knobPosition(), 1);
}

TEST_F(BoundControlsTest, CustomToggleNamesAndHighlightsTheState) {
    auto on = localValue(false);
    SettingsCustomToggle toggle(QStringLiteral("Mode"), {}, QStringLiteral("Compact"), QStringLiteral("Full"), on);
    EXPECT_EQ(toggle.button()->title(), QStringLiteral("Full"));
    EXPECT_FALSE(toggle.button()->isHighlighted());
    toggle.button()->click();
    EXPECT_TRUE(on->value());
    EXPECT_EQ(toggle.button()->title(), QStringLiteral("Compact"));
    EXPECT_TRUE(toggle.button()->isHighlighted());
    toggle.button()->click();
    EXPECT_EQ(toggle.button()->title(), QStringLiteral("Full"));

    // On screen the highlight springs in and out.
    using namespace std::chrono_literals;
    toggle.QWidget::show();
    toggle.button()->click();
    EXPECT_TRUE(toggle.button()->isHighlighted());
    EXPECT_EQ(toggle.button()->highlightAmount(), 0);
    sim.exec().advance(50ms);
    EXPECT_GT(toggle.button()->highlightAmount(), 0.1);
    EXPECT_LT(toggle.button()->highlightAmount(), 0.9);
    sim.exec().advance(1s);
    EXPECT_EQ(toggle.button()->highlightAmount(), 1);
}

enum class Edge { left, bottom, right };

TEST_F(BoundControlsTest, PickerSelectsAmongTypedChoices) {
    auto edge = localValue(Edge::bottom);
    SettingsPicker picker(QStringLiteral("Position"), {}, QString(), {QStringLiteral("Left"), QStringLiteral("Bottom"), QStringLiteral("Right")},
                          choiceBinding(edge, {Edge::left, Edge::bottom, Edge::right}));
    EXPECT_EQ(picker.footnote(), nullptr);  // an empty footnote is none
    EXPECT_EQ(picker.menu()->currentIndex(), 1);
    picker.menu()->activated(2);
    EXPECT_EQ(edge->value(), Edge::right);
    edge->setValue(Edge::left);
    EXPECT_EQ(picker.menu()->currentIndex(), 0);

    auto segment = localValue(5);  // among none of the choices: nothing selected
    SettingsSegmentedPicker segments(QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}, choiceBinding(segment, {1, 2}));
    EXPECT_EQ(segments.selectedSegment(), -1);
    segments.chooseSegment(1);
    EXPECT_EQ(segment->value(), 2);
    EXPECT_EQ(segments.selectedSegment(), 1);
}

// The menu is as wide as its longest title when shown, and as a retitled choice once shown.
TEST_F(BoundControlsTest, PickerMenuFitsItsTitlesAndARetitledChoice) {
    const QStringList titles{QStringLiteral("Left"), QStringLiteral("Bottom and a little more"), QStringLiteral("Right")};
    auto position = localValue(0);
    SettingsPicker picker(QStringLiteral("Position"), {}, QString(), titles, position);
    const auto fitted = [](const QStringList& items) {
        QComboBox menu;
        menu.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        menu.addItems(items);
        return menu.sizeHint();
    };
    picker.show();
    EXPECT_EQ(picker.menu()->sizeHint(), fitted(titles));

    picker.setChoiceTitle(2, QStringLiteral("Right, where the longest title of all now stands"));
    EXPECT_EQ(picker.menu()->itemText(2), QStringLiteral("Right, where the longest title of all now stands"));
    EXPECT_EQ(picker.menu()->sizeHint(), fitted({titles[0], titles[1], picker.menu()->itemText(2)}));
    EXPECT_GT(picker.menu()->sizeHint().width(), fitted(titles).width());
}

TEST_F(BoundControlsTest, TextFieldWritesEveryKeystrokeAndStaysNarrow) {
    auto name = localValue(QStringLiteral("Do"));
    SettingsTextField field(QStringLiteral("Name"), QStringLiteral("Name"), name);
    field.resize(600, 40);
    keyboard::type(*field.field(), QStringLiteral("ck"));
    EXPECT_EQ(name->value(), QStringLiteral("Dock"));  // caret at the end after the first text
    EXPECT_LE(field.field()->width(), 200);
    name->setValue(QStringLiteral("Bar"));
    EXPECT_EQ(field.field()->text(), QStringLiteral("Bar"));
}

}  // namespace
}  // namespace corvalle
