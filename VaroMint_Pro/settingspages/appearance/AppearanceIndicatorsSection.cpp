#include "VaroMint_Pro/settingspages/appearance/AppearanceIndicatorsSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/cards/IndicatorGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;
using Style = RunningAppIndicatorStyle;

QString text(const char16_t* english) { return localizedText(english, u"Appearance settings, Indicators section"); }

ChoiceCardOption<Style> indicatorCard(Style style, const QString& title) {
    return {style, title, [style] { return new IndicatorGlyph(style); }};
}

bool indicatorIs(Style style) { return stored(K::runningAppIndicatorStyle()) == style; }

}  // namespace

AppearanceIndicatorsSection::AppearanceIndicatorsSection(QWidget* parent)
    : corvalle::SettingsSection(localizedText(u"Indicators", u"Appearance settings section title"), parent) {
    addRow(marked(settingsChoiceCards<Style>(
                      text(u"Open App Indicator"),
                      text(u"How the dock marks open apps: a dot, a card, or nothing. With Enhanced Running Indicators "
                           u"on, apps with no open windows show a hollow dot or a card without dots."),
                      settingValue(this, K::runningAppIndicatorStyle()),
                      {indicatorCard(Style::none, text(u"None")), indicatorCard(Style::dot, text(u"Dot")),
                       indicatorCard(Style::card, text(u"Card"))},
                      64),
                  QStringLiteral("appearance.runningIndicator")));

    auto* cards = adjustBlock(
        text(u"Adjust app cards"), text(u"Card size, opacity, glimmer, and app-color tint behind running app icons."),
        {marked(slider(this, text(u"Icon Inset"), {}, K::iconInsetPadding(), {{-4, 20}, 1, QStringLiteral("%.0fpt")}),
                QStringLiteral("appearance.iconInset")),
         marked(slider(this, text(u"Icon Card Opacity"),
                       text(u"Adjusts how visible the card background is behind each running app icon"),
                       K::cardBackgroundOpacity(), {{0.5, 3.0}, 0.1, QStringLiteral("%.1f×")}),
                QStringLiteral("appearance.cardOpacity")),
         toggle(this, text(u"App Color Tint"), text(u"Add a subtle tint from each app icon to its card background."),
                K::tintIconCardsWithAppColors(), QStringLiteral("appearance.appColorTint")),
         toggle(this, text(u"Card Glimmer"),
                text(u"Adds a subtle angled shine along the card edges. Turn this off for the original flat card look."),
                K::cardGlimmerEnabled(), QStringLiteral("appearance.cardGlimmer"))});
    showWhile(cards, [] { return indicatorIs(Style::card); }, K::runningAppIndicatorStyle());
    addRow(cards);

    auto* dots = adjustBlock(
        text(u"Adjust app dots"), text(u"How the dots mark the frontmost app."),
        {toggle(this, text(u"Active App Handle"),
                text(u"Mark the frontmost app with a longer accent bar instead of dots, so it's easy to see where you "
                     u"are on the dock."),
                K::focusedAppHandleBar(), QStringLiteral("appearance.focusedAppHandleBar"))});
    showWhile(dots, [] { return indicatorIs(Style::dot); }, K::runningAppIndicatorStyle());
    addRow(dots);

    addRow(toggle(this, text(u"Dim Minimized Icons"),
                  text(u"Reduce the opacity of icons whose windows are all minimized or hidden."), K::dimMinimizedIcons(),
                  QStringLiteral("appearance.dimMinimizedIcons")));
    QWidget* dimOpacity = indented(marked(
        slider(this, text(u"Dimmed Icon Opacity"),
               text(u"Adjust how visible hidden or fully minimized app icons remain when dimming is enabled."),
               K::minimizedIconDimOpacity(), {{0.2, 1.0}, 0.05, QStringLiteral("%.2f")}),
        QStringLiteral("appearance.minimizedIconDimOpacity")));
    showWhile(dimOpacity, [] { return stored(K::dimMinimizedIcons()); }, K::dimMinimizedIcons());
    addRow(dimOpacity);
}

}  // namespace varomint
