#include "VaroMint_Pro/settingspages/appearance/AppearanceBackgroundSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/settingspages/cards/BackgroundStyleGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/background/GlassOpacitySliderRow.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;
using Style = DockBackgroundStyle;

constexpr double kPreviewHeight = 40;

// The styles this system can draw, in the order they are offered.
std::vector<Style> offeredStyles(bool liquidGlassAvailable) {
    if (liquidGlassAvailable) return {Style::liquidGlass, Style::frostedMaterial, Style::solidColor, Style::clear};
    return {Style::frostedMaterial, Style::solidColor, Style::clear};
}

struct BackgroundUse {
    bool liquidGlass = false;
    bool solidColor = false;
};

// What the dock, and the panels when they have a style of their own, are drawn with.
BackgroundUse backgroundUse(const Defaults& d) {
    const Style dock = d.get(K::dockBackgroundStyle());
    const bool panelsApart = d.get(K::dockBackgroundStyleDockOnly());
    const Style panels = d.get(K::panelBackgroundStyle());
    return {.liquidGlass = dock == Style::liquidGlass || (panelsApart && panels == Style::liquidGlass),
            .solidColor = dock == Style::solidColor || (panelsApart && panels == Style::solidColor)};
}

}  // namespace

AppearanceBackgroundSection::AppearanceBackgroundSection(LiquidGlass& glass, QWidget* parent)
    : corvalle::SettingsSection(localized("Background", "Settings section title"), parent),
      // The system draws its glass where its private glass resolves, as the dock itself decides.
      liquidGlassAvailable_(glass.isPrivateGlassUsable()) {
    const std::vector<Style> styles = offeredStyles(liquidGlassAvailable_);
    std::vector<ChoiceCardOption<Style>> cards;
    for (Style style : styles)
        cards.push_back({style, displayName(style), [style] { return new BackgroundStyleGlyph(style); }});
    styles_ = settingsChoiceCards<Style>(
        named("Style"),
        description("How the dock background is drawn. Clear removes the background entirely."),
        settingValue(this, K::dockBackgroundStyle()), cards, kPreviewHeight);
    addRow(marked(styles_, QStringLiteral("appearance.backgroundStyle")));

    if (liquidGlassAvailable_) {
        auto* row = new GlassOpacitySliderRow(glass.availableFlavors(), glass);
        // A row with no flavours to choose from hides itself; then it takes no room here either.
        if (!(row->testAttribute(Qt::WA_WState_ExplicitShowHide) && row->isHidden())) {
            glassOpacity_ = corvalle::settingsIndented(marked(row, QStringLiteral("appearance.glassFlavor")), kIndent);
            addRow(glassOpacity_);
        } else {
            delete row;
        }
    }

    dockOnly_ = corvalle::settingsIndented(
        marked(toggle(this, named("Separate Panel Style"),
                      description("Give panels, popovers, and menus a different background style than the dock"),
                      K::dockBackgroundStyleDockOnly()),
               QStringLiteral("appearance.dockOnly")),
        kIndent);
    addRow(dockOnly_);

    std::vector<PickerOption<Style>> panelOptions;
    for (Style style : styles) panelOptions.push_back(pickerOptionLabel(style, [](Style s) { return displayName(s); }));
    panelStylePicker_ =
        settingsEnumPicker(named("Panel Style"), description("Background style for panels, popovers, and menus"),
                           std::nullopt, panelOptions, settingValue(this, K::panelBackgroundStyle()));
    panelStyle_ = corvalle::settingsIndented(marked(panelStylePicker_, QStringLiteral("appearance.panelStyle")), kIndent);
    addRow(panelStyle_);

    solidColorControl_ = new AppearanceStoredColorRow(named("Solid Color"),
                                                description("Full opacity color used for solid dock and panel backgrounds"),
                                                K::solidBackgroundColor());
    solidColor_ =
        corvalle::settingsIndented(marked(solidColorControl_, QStringLiteral("appearance.solidBackgroundColor")), kIndent);
    addRow(solidColor_);

    if (liquidGlassAvailable_) {
        glassBacking_ = marked(slider(this, named("Glass Backing"), description("Adjusts the backing behind Liquid Glass surfaces"),
                                      K::glassBackingOpacity(), {{0, 0.5}, 0.02, "%.2f"}),
                               QStringLiteral("appearance.glassBacking"));
    }
    auto* borderOpacity =
        marked(slider(this, named("Panel Border Opacity"),
                      description("Adjusts the system-gray outline around panels and popovers."),
                      K::panelBackgroundBorderOpacity(), {{0, 1}, 0.05, "%.2f"}),
               QStringLiteral("appearance.panelBorderOpacity"));
    auto* borderWidth = marked(slider(this, named("Panel Border Width"),
                                      description("Sets the outline thickness for panels and popovers."),
                                      K::panelBackgroundBorderWidth(), {{0, 4}, 0.5, "%.1fpt"}),
                               QStringLiteral("appearance.panelBorderWidth"));
    auto* lightOverlay =
        marked(slider(this, named("Light Mode Overlay Brightness"),
                      description("Brightness of the light overlay drawn over the dock background in Light Mode."),
                      K::dockBackgroundLightOverlay(), {{0, 1}, 0.05, "%.2f"}),
               QStringLiteral("appearance.lightOverlay"));
    fineTuning_ = glassBacking_ ? adjustBlock(named("Fine-tune background & panels"),
                                                description("Glass backing, panel border, and light-mode overlay."),
                                                {glassBacking_, borderOpacity, borderWidth, lightOverlay})
                                : adjustBlock(named("Fine-tune background & panels"),
                                                description("Glass backing, panel border, and light-mode overlay."),
                                                {borderOpacity, borderWidth, lightOverlay});
    addRow(fineTuning_);

    const auto follow = [this](const auto&) { refresh(); };
    new SettingBinding<Style>(this, K::dockBackgroundStyle(), follow);
    new SettingBinding<bool>(this, K::dockBackgroundStyleDockOnly(), follow);
    new SettingBinding<Style>(this, K::panelBackgroundStyle(), follow);
    refresh();
}

void AppearanceBackgroundSection::refresh() {
    const Defaults& d = Defaults::standard();
    const BackgroundUse use = backgroundUse(d);
    if (glassOpacity_) showWhile(*glassOpacity_, d.get(K::dockBackgroundStyle()) == Style::liquidGlass);
    showWhile(*panelStyle_, d.get(K::dockBackgroundStyleDockOnly()));
    showWhile(*solidColor_, use.solidColor);
    if (glassBacking_) showWhile(*glassBacking_, use.liquidGlass);
}

}  // namespace varomint
