#include "VaroMint_Pro/settingspages/appearance/AppearanceMagnificationSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/MagnificationModeBinding.h"
#include "VaroMint_Pro/settingspages/cards/MagnificationModeGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QLabel>

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;
using Mode = AppearanceSettingsPage::MagnificationMode;
using Scope = DockWidgetMagnificationScope;

QString text(const char16_t* english) { return localizedText(english, u"Appearance settings, Magnification section"); }
QString scopeTitle(Scope scope) { return displayName(scope); }

ChoiceCardOption<Mode> modeCard(Mode mode, const QString& title, const char* symbol, bool active) {
    return {mode, title, [symbol, active] { return new MagnificationModeGlyph(QString::fromLatin1(symbol), active); }};
}

bool bouncing() { return stored(K::magnificationStyle()) == MagnificationStyle::bounce; }

QString scaleTitle() { return bouncing() ? text(u"Bounce Height") : text(u"Max Size"); }

}  // namespace

AppearanceMagnificationSection::AppearanceMagnificationSection(LiquidGlass& glass, QWidget* parent)
    : corvalle::SettingsSection(localizedText(u"Magnification", u"Appearance settings section title"), parent) {
    addRow(marked(settingsChoiceCards<Mode>(text(u"Magnification"),
                                            text(u"How icons respond as the pointer moves across the dock."),
                                            std::make_shared<MagnificationModeBinding>(this),
                                            {modeCard(Mode::none, text(u"None"), "nosign", false),
                                             modeCard(Mode::normal, text(u"Normal"), "plus.magnifyingglass", true),
                                             modeCard(Mode::wavy, text(u"Wavy"), "water.waves", true),
                                             modeCard(Mode::bouncy, text(u"Bounce"), "basketball", true)},
                                            52),
                  QStringLiteral("appearance.magnification")));

    QWidget* crest = indented(toggle(this, text(u"Liquid Crest"),
                                     text(u"Swell the glass edge under the cursor while magnifying, with the hovered "
                                          u"icon's color glowing along the crest"),
                                     K::dockLiquidCrestEnabled(), QStringLiteral("appearance.liquidCrest")));
    // The crest is drawn by the system's own glass, so it is offered only where that exists.
    const bool systemGlass = glass.isPrivateGlassUsable();
    showWhile(
        crest,
        [systemGlass] {
            return systemGlass && stored(K::enableMagnification()) &&
                   stored(K::dockBackgroundStyle()) == DockBackgroundStyle::liquidGlass;
        },
        K::enableMagnification(), K::dockBackgroundStyle());
    addRow(crest);

    corvalle::SettingsCGFloatSlider* scale =
        slider(this, scaleTitle(), {}, K::magnificationScale(), {{1.2, 3.0}, 0.1, QStringLiteral("%.1fx")});
    // Both titles edit the same key; the bounce style calls its size a height.
    if (auto* titles = scale->findChild<corvalle::SettingsTitleBlock*>()) {
        QPointer<QLabel> title = titles->title();
        new SettingBinding<MagnificationStyle>(scale, K::magnificationStyle(), [title](MagnificationStyle) {
            if (title) title->setText(scaleTitle());
        });
    }
    QWidget* range = marked(slider(this, text(u"Hover Range"), {}, K::magnificationDistance(),
                                   {{50, 200}, 10, QStringLiteral("%.0fpt")}),
                            QStringLiteral("appearance.magnificationRange"));
    showWhile(range, [] { return !bouncing(); }, K::magnificationStyle());

    auto* adjustments = adjustBlock(
        text(u"Adjust magnification"), text(u"Size, range, and what participates."),
        {marked(scale, QStringLiteral("appearance.magnificationScale")), range,
         marked(settingsEnumPicker<Scope>(text(u"Dock Widgets"),
                                          text(u"Choose when widget stacks participate in magnification"), std::nullopt,
                                          {pickerOptionLabel(Scope::allStyles, scopeTitle),
                                           pickerOptionLabel(Scope::floatingOnly, scopeTitle),
                                           pickerOptionLabel(Scope::taskbarOnly, scopeTitle)},
                                          settingValue(this, K::widgetMagnificationScope())),
                QStringLiteral("appearance.dockWidgets")),
         toggle(this, text(u"Magnify Profile & Settings"),
                text(u"Allow profile and settings controls to participate in magnification"), K::magnifyDockControls(),
                QStringLiteral("appearance.magnifyDockControls")),
         toggle(this, text(u"Keep Panels Magnified"), text(u"Keep dock magnification active while panels are open"),
                K::keepMagnificationWithPanels(), QStringLiteral("appearance.keepMagnificationWithPanels"))});
    showWhile(adjustments, [] { return stored(K::enableMagnification()); }, K::enableMagnification());
    addRow(adjustments);
}

}  // namespace varomint
