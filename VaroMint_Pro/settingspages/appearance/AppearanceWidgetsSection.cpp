#include "VaroMint_Pro/settingspages/appearance/AppearanceWidgetsSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/settingspages/cards/WidgetStyleGlyph.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/background/BackgroundImageSettingsRows.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;
using Fill = WidgetCardBackgroundFill;

constexpr double kPreviewHeight = 52;

QString option(const char* english) { return localized(english, "Settings picker option"); }

template <typename T>
Binding<T> keyBinding(const SettingsKey<T>& key) {
    return {[&key] { return Defaults::standard().get(key); }, [&key](const T& v) { (void)Defaults::standard().set(key, v); }};
}

}  // namespace

AppearanceWidgetsSection::AppearanceWidgetsSection(QWidget* parent)
    : corvalle::SettingsSection(localized("Widgets", "Settings section title"), parent) {
    styles_ = settingsChoiceCards<WidgetStackStyle>(
        named("Widget Style"), description("Render widgets as cards, or match dock icon spacing with a dot indicator."),
        settingValue(this, K::widgetStackStyle()),
        {{WidgetStackStyle::card, option("Card"), [] { return new WidgetStyleGlyph(true); }},
         {WidgetStackStyle::dot, option("Dot"), [] { return new WidgetStyleGlyph(false); }}},
        kPreviewHeight);
    addRow(marked(styles_, QStringLiteral("appearance.widgetStyle")));

    fill_ = settingsEnumPicker<Fill>(
        named("Card Background"),
        description("Fill widget cards with the standard material, a solid color, or a custom image."), std::nullopt,
        {{Fill::standard, option("Standard")}, {Fill::solidColor, option("Solid Color")}, {Fill::image, option("Image")}},
        settingValue(this, K::widgetCardBackgroundFill()));
    standardOpacity_ = marked(slider(this, named("Widget Card Opacity"),
                                     description("Adjusts how visible the card background is behind widgets"),
                                     K::widgetCardBackgroundOpacity(), {{0, 3}, 0.1, "%.1f\u00d7"}),
                              QStringLiteral("appearance.widgetCardOpacity"));
    color_ = new AppearanceStoredColorRow(named("Card Color"), description("Fill color behind every widget card"),
                                    K::widgetCardBackgroundColor());
    marked(color_, QStringLiteral("appearance.widgetCardColor"));
    customOpacity_ = marked(slider(this, named("Card Opacity"),
                                   description("How visible the custom card background is. 1.00 is fully opaque."),
                                   K::widgetCardCustomBackgroundOpacity(), {{0.05, 1}, 0.05, "%.2f"}),
                            QStringLiteral("appearance.widgetCardCustomOpacity"));
    image_ = new BackgroundImageSettingsRows(
        {.title = named("Card Image"),
         .emptyDescription = description("Custom image behind every widget card"),
         .panelMessage = localized("Select an image for widget card backgrounds", "Open panel message")},
        keyBinding(K::widgetCardBackgroundImagePath()), keyBinding(K::widgetCardCustomBackgroundOpacity()),
        keyBinding(K::widgetCardBackgroundImageScale()),
        {.choose = QStringLiteral("appearance.widgetCardImage"),
         .opacity = QStringLiteral("appearance.widgetCardCustomOpacity"),
         .scale = QStringLiteral("appearance.widgetCardImageScale")});
    glimmer_ = marked(toggle(this, named("Widget Card Glimmer"),
                             description("Adds a subtle angled shine along widget card edges. Turn this off for the "
                                         "original flat card look."),
                             K::widgetCardGlimmerEnabled()),
                      QStringLiteral("appearance.widgetCardGlimmer"));
    cardBlock_ = adjustBlock(named("Adjust widget cards"),
                               description("Card background style, opacity, and glimmer behind widgets."),
                               {marked(fill_, QStringLiteral("appearance.widgetCardFill")), standardOpacity_, color_,
                                customOpacity_, image_, glimmer_});
    addRow(cardBlock_);

    pageIndicator_ = settingsEnumPicker<WidgetStackPageIndicatorStyle>(
        named("Page Indicator"), description("Choose how multi-widget stacks show their scroll position."), std::nullopt,
        {{WidgetStackPageIndicatorStyle::bar, option("Bar")},
         {WidgetStackPageIndicatorStyle::dots, option("Dots")},
         {WidgetStackPageIndicatorStyle::none, option("None")}},
        settingValue(this, K::widgetStackPageIndicatorStyle()));
    addRow(marked(pageIndicator_, QStringLiteral("appearance.widgetPageIndicator")));

    const auto follow = [this](const auto&) { refresh(); };
    new SettingBinding<WidgetStackStyle>(this, K::widgetStackStyle(), follow);
    new SettingBinding<Fill>(this, K::widgetCardBackgroundFill(), follow);
    // The image rows read their values only when told.
    const auto refreshImage = [this](const auto&) { image_->refresh(); };
    new SettingBinding<std::optional<QString>>(this, K::widgetCardBackgroundImagePath(), refreshImage);
    new SettingBinding<double>(this, K::widgetCardCustomBackgroundOpacity(), refreshImage);
    new SettingBinding<double>(this, K::widgetCardBackgroundImageScale(), refreshImage);
    refresh();
}

void AppearanceWidgetsSection::refresh() {
    const Defaults& d = Defaults::standard();
    const Fill fill = d.get(K::widgetCardBackgroundFill());
    showWhile(*cardBlock_, d.get(K::widgetStackStyle()) == WidgetStackStyle::card);
    showWhile(*standardOpacity_, fill == Fill::standard);
    showWhile(*color_, fill == Fill::solidColor);
    showWhile(*customOpacity_, fill == Fill::solidColor);
    showWhile(*image_, fill == Fill::image);
}

}  // namespace varomint
