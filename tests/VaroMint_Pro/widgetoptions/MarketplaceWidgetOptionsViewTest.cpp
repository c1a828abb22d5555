#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSlider.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Corvalle/controls/SliderValueText.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetOptionsView.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetTableEditor.h"
#include "VaroMint_Pro/settingspages/marketplace/PickerRow.h"
#include "VaroMint_Pro/settingspages/marketplace/SliderRow.h"
#include "VaroMint_Pro/settingspages/marketplace/TextFieldRow.h"
#include "VaroMint_Pro/settingspages/marketplace/ToggleRow.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "OptionsTestSupport.h"
#include "support/KeyEvents.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

namespace widgetoptions_test {
namespace {

using platform::Value;
using varomint::MarketplaceWidgetOptionsView;
using varomint::WidgetSetting;
using varomint::WidgetTableColumn;

class MarketplaceWidgetOptionsViewTest : public ::testing::Test {
protected:
    platform::DefaultsDomain& domain() { return platform::Platform::current().defaults().standard(); }
    Value stored(const QString& key) { return domain().object(key); }

    template <typename Row>
    Row* rowAt(MarketplaceWidgetOptionsView& view, int index) {
        auto* row = qobject_cast<Row*>(view.rows().value(index));
        EXPECT_NE(row, nullptr) << "row " << index;
        return row;
    }

    platform::test::SimScope sim;
    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
};

const QList<WidgetSetting> kEveryKind = {
    {WidgetSetting::Toggle{"show.seconds", "Show Seconds", true}},
    {WidgetSetting::Picker{"face", "Face", {"Analog", "Digital"}, "Digital"}},
    {WidgetSetting::Slider{"size", "Size", 0, 1, 0.1, 0.5}},
    {WidgetSetting::TextField{"city", "City", "Town name", "Paris"}},
    {WidgetSetting::Table{"people", "People", "Who to show", {{"name", "Name", WidgetTableColumn::Text{"Name"}, true}}, {}}},
};

TEST_F(MarketplaceWidgetOptionsViewTest, OnlyATypeIdWithALoadedProviderHasPluginOptions) {
    marketplace.registerWidget("com.example.clock", fakeProvider("com.example.clock", kEveryKind), nullptr);
    QWidget owner;
    const std::unique_ptr<MarketplaceWidgetOptionsView> options(
        MarketplaceWidgetOptionsView::forWidgetType("com.example.clock", marketplace));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->rows().size(), kEveryKind.size());
    EXPECT_EQ(MarketplaceWidgetOptionsView::forWidgetType("nowPlaying", marketplace, &owner), nullptr);
    EXPECT_EQ(MarketplaceWidgetOptionsView::forWidgetType("com.example.clock.extra", marketplace, &owner), nullptr);
    marketplace.unregisterWidget("com.example.clock");
    EXPECT_EQ(MarketplaceWidgetOptionsView::forWidgetType("com.example.clock", marketplace, &owner), nullptr);
}

TEST_F(MarketplaceWidgetOptionsViewTest, AProviderWithoutOptionsSaysSo) {
    MarketplaceWidgetOptionsView view(fakeProvider("com.example.none", {}));
    ASSERT_NE(view.emptyText(), nullptr);
    EXPECT_EQ(view.emptyText()->text(), "No additional options");
    EXPECT_TRUE(view.rows().isEmpty());
}

TEST_F(MarketplaceWidgetOptionsViewTest, OneRowPerOptionInDeclaredOrderShowsTheDefaultsAndWritesNothing) {
    MarketplaceWidgetOptionsView view(fakeProvider("com.example.clock", kEveryKind));
    EXPECT_EQ(view.emptyText(), nullptr);
    ASSERT_EQ(view.rows().size(), 5);

    auto* toggle = rowAt<varomint::ToggleRow>(view, 0);
    auto* picker = rowAt<varomint::PickerRow>(view, 1);
    auto* slider = rowAt<varomint::SliderRow>(view, 2);
    auto* text = rowAt<varomint::TextFieldRow>(view, 3);
    auto* table = rowAt<varomint::MarketplaceWidgetTableEditor>(view, 4);
    ASSERT_TRUE(toggle && picker && slider && text && table);

    for (const auto* row : {static_cast<const QWidget*>(toggle), static_cast<const QWidget*>(picker)})
        EXPECT_EQ(row->parentWidget(), &view);
    EXPECT_EQ(toggle->widgetId(), "com.example.clock");
    EXPECT_EQ(toggle->key(), "show.seconds");
    EXPECT_TRUE(toggle->control()->toggle()->isChecked());
    EXPECT_EQ(picker->control()->menu()->currentText(), "Digital");
    EXPECT_EQ(picker->control()->menu()->count(), 2);
    EXPECT_EQ(slider->value(), 0.5);
    EXPECT_EQ(text->control()->field()->text(), "Paris");
    EXPECT_EQ(text->control()->field()->placeholderText(), "Town name");
    EXPECT_EQ(table->widgetId(), "com.example.clock");
    EXPECT_EQ(table->key(), "people");

    EXPECT_TRUE(domain().persistentDomain().isEmpty()) << "showing the options stores nothing";
}

TEST_F(MarketplaceWidgetOptionsViewTest, RowsStartFromStoredValuesAndStoreEachChangeInItsForm) {
    domain().set("widget.com.example.clock.show.seconds", false);
    domain().set("widget.com.example.clock.face", "Analog");
    domain().set("widget.com.example.clock.size", 0.2);
    domain().set("widget.com.example.clock.city", "Rome");
    MarketplaceWidgetOptionsView view(fakeProvider("com.example.clock", kEveryKind));
    auto* toggle = rowAt<varomint::ToggleRow>(view, 0);
    auto* picker = rowAt<varomint::PickerRow>(view, 1);
    auto* slider = rowAt<varomint::SliderRow>(view, 2);
    auto* text = rowAt<varomint::TextFieldRow>(view, 3);
    ASSERT_TRUE(toggle && picker && slider && text);
    EXPECT_FALSE(toggle->value());
    EXPECT_EQ(picker->control()->menu()->currentText(), "Analog");
    EXPECT_DOUBLE_EQ(slider->value(), 0.2);
    EXPECT_EQ(text->control()->field()->text(), "Rome");

    toggle->control()->toggle()->click();
    EXPECT_EQ(stored("widget.com.example.clock.show.seconds"), Value(true));
    picker->control()->menu()->activated(1);
    EXPECT_EQ(stored("widget.com.example.clock.face"), Value("Digital"));

    // Every keystroke is stored; an emptied field stores the empty text, not the default.
    QLineEdit& field = *text->control()->field();
    field.setCursorPosition(int(field.text().size()));
    keyboard::type(field, "s");
    EXPECT_EQ(stored("widget.com.example.clock.city"), Value("Romes"));
    backspace(field, 5);
    EXPECT_EQ(stored("widget.com.example.clock.city"), Value(QString()));
    EXPECT_EQ(text->value(), "");
}

TEST_F(MarketplaceWidgetOptionsViewTest, ASliderStoresFractionsButShowsNoDecimalsAndResetsToTheDefault) {
    MarketplaceWidgetOptionsView view(fakeProvider("w", {{WidgetSetting::Slider{"level", "Level", 0, 1, 0.1, 0.5}}}));
    auto* slider = rowAt<varomint::SliderRow>(view, 0);
    ASSERT_TRUE(slider);
    corvalle::SettingsSlider& control = *slider->control();
    ASSERT_NE(control.valueText(), nullptr);
    ASSERT_EQ(control.slider()->maximum(), 10);

    control.slider()->setValue(3);
    ASSERT_TRUE(stored("widget.w.level").isReal());
    EXPECT_NEAR(*stored("widget.w.level").toDouble(), 0.3, 1e-9);
    EXPECT_EQ(control.valueText()->text(), "0");
    control.slider()->setValue(8);
    EXPECT_NEAR(*stored("widget.w.level").toDouble(), 0.8, 1e-9);
    EXPECT_EQ(control.valueText()->text(), "1");

    ASSERT_NE(control.resetButton(), nullptr);
    control.resetButton()->click();
    EXPECT_EQ(stored("widget.w.level"), Value(0.5));
}

TEST_F(MarketplaceWidgetOptionsViewTest, APickerValueAmongNoneOfTheOptionsIsKeptUntilTheUserPicks) {
    domain().set("widget.w.unit", "Kelvin");
    MarketplaceWidgetOptionsView view(fakeProvider("w", {{WidgetSetting::Picker{"unit", "Unit", {"C", "F"}, "C"}},
                                                         {WidgetSetting::Picker{"mode", "Mode", {"A", "B"}, "Z"}}}));
    auto* stale = rowAt<varomint::PickerRow>(view, 0);
    auto* outside = rowAt<varomint::PickerRow>(view, 1);
    ASSERT_TRUE(stale && outside);
    EXPECT_EQ(stale->control()->menu()->currentIndex(), -1);
    EXPECT_EQ(outside->control()->menu()->currentIndex(), -1);
    EXPECT_EQ(stored("widget.w.unit"), Value("Kelvin"));
    EXPECT_FALSE(stored("widget.w.mode").isValid());

    outside->control()->menu()->activated(0);
    EXPECT_EQ(stored("widget.w.mode"), Value("A"));
    // Choosing what is already chosen is no change.
    domain().remove("widget.w.mode");
    outside->control()->menu()->activated(0);
    EXPECT_FALSE(stored("widget.w.mode").isValid());
}

TEST_F(MarketplaceWidgetOptionsViewTest, TwoWidgetsWithTheSameOptionKeyKeepApart) {
    const QList<WidgetSetting> options = {{WidgetSetting::Toggle{"compact", "Compact", false}}};
    MarketplaceWidgetOptionsView first(fakeProvider("com.example.a", options));
    MarketplaceWidgetOptionsView second(fakeProvider("com.example.b", options));
    rowAt<varomint::ToggleRow>(first, 0)->control()->toggle()->click();
    EXPECT_EQ(stored("widget.com.example.a.compact"), Value(true));
    EXPECT_FALSE(stored("widget.com.example.b.compact").isValid());
    EXPECT_FALSE(rowAt<varomint::ToggleRow>(second, 0)->value());
}

TEST_F(MarketplaceWidgetOptionsViewTest, ATableStartsFromItsStoredRowsElseItsDefaultRows) {
    const WidgetTableColumn name{"name", "Name", WidgetTableColumn::Text{}, true};
    const WidgetSetting table{WidgetSetting::Table{"list", "List", "", {name}, {{{"name", "Default"}}}}};

    MarketplaceWidgetOptionsView fresh(fakeProvider("w", {table}));
    auto* editor = rowAt<varomint::MarketplaceWidgetTableEditor>(fresh, 0);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->rows(), (QList<varomint::WidgetTableRow>{{{"name", "Default"}}}));
    EXPECT_FALSE(stored("widget.w.list").isValid());

    domain().set("widget.w.list", R"([{"name":"Stored"},{"name":"Too"}])");
    MarketplaceWidgetOptionsView later(fakeProvider("w", {table}));
    editor = rowAt<varomint::MarketplaceWidgetTableEditor>(later, 0);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->rows(), (QList<varomint::WidgetTableRow>{{{"name", "Stored"}}, {{"name", "Too"}}}));
}

}  // namespace
}  // namespace widgetoptions_test
