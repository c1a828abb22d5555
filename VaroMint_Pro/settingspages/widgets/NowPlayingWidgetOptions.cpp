#include "VaroMint_Pro/settingspages/widgets/NowPlayingWidgetOptions.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetOptionRows.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetSettingsField.h"

#include <QVBoxLayout>

namespace varomint {

using settingsrows::description;
using settingsrows::localized;
using settingsrows::named;

NowPlayingSettings NowPlayingWidgetOptions::settings(const WidgetInstance& instance) {
    if (instance.builtInSettings)
        if (const auto* s = instance.builtInSettings->as<NowPlayingSettings>()) return *s;
    return NowPlayingSettings::defaults(systemApplicationLocator());
}

NowPlayingWidgetOptions::NowPlayingWidgetOptions(Binding<WidgetInstance> instance, QWidget* parent)
    : QWidget(parent), instance_(std::move(instance)) {
    const auto field = [this](auto member) {
        return widgetSettingsField<NowPlayingSettings>(instance_, &NowPlayingWidgetOptions::settings, member,
                                                       [this] { refresh(); });
    };
    panelMode_ = new corvalle::SettingsPicker(
        localized("Panel Mode", "Now playing settings label"),
        localized("Compact shows a small player, Full shows large artwork", "Now playing panel mode description"),
        std::nullopt,
        {localized("Compact", "Now playing panel mode"), localized("Full", "Now playing panel mode")},
        corvalle::choiceBinding(field(&NowPlayingSettings::panelMode),
                                std::vector{NowPlayingPanelMode::compact, NowPlayingPanelMode::full}),
        this);
    volume_ = new corvalle::SettingsToggle(named("Show Volume When Idle"),
                                           description("Replace the idle icon with the current system volume level"),
                                           field(&NowPlayingSettings::showVolumeWhenIdle), this);
    idleIconButton_ = new SymbolPickerButton(field(&NowPlayingSettings::idleSymbol));
    idleIcon_ = new corvalle::SettingsRow(named("Idle Icon"), description("Shown when no media is active"),
                                          idleIconButton_, this);
    click_ = new corvalle::SettingsToggle(
        named("Click Always Plays/Pauses"),
        description("Send play/pause on click even when no media is detected, instead of opening the media shortcut list"),
        field(&NowPlayingSettings::clickAlwaysTogglesPlayPause), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(panelMode_);
    layout->addWidget(volume_);
    layout->addWidget(idleIcon_);
    layout->addWidget(click_);
    refresh();
}

void NowPlayingWidgetOptions::refresh() {
    widgetoptions::setRowActive(*idleIcon_, !settings(instance_.get()).showVolumeWhenIdle);
}

}  // namespace varomint
