#include "VaroMint_Pro/settingspages/widgets/ShowDesktopWidgetOptions.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetSettingsField.h"

#include <QVBoxLayout>

namespace varomint {

using settingsrows::description;
using settingsrows::named;

ShowDesktopSettings ShowDesktopWidgetOptions::settings(const WidgetInstance& instance) {
    return widgetSettingsOr(instance, ShowDesktopSettings{});
}

ShowDesktopWidgetOptions::ShowDesktopWidgetOptions(Binding<WidgetInstance> instance, QWidget* parent)
    : QWidget(parent), instance_(std::move(instance)) {
    symbolButton_ = new SymbolPickerButton(
        widgetSettingsField<ShowDesktopSettings>(instance_, &ShowDesktopWidgetOptions::settings, &ShowDesktopSettings::symbol));
    symbol_ = new corvalle::SettingsRow(named("Desktop Icon"), description("SF symbol for the Show Desktop widget"),
                                        symbolButton_, this);
    hidesDock_ = new corvalle::SettingsToggle(
        named("Hide Dock While Showing Desktop"),
        description("Slide the dock away with the windows when this widget shows the desktop, and bring it back when "
                    "they return."),
        widgetSettingsField<ShowDesktopSettings>(instance_, &ShowDesktopWidgetOptions::settings,
                                                 &ShowDesktopSettings::hidesDock),
        this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(symbol_);
    layout->addWidget(hidesDock_);
}

}  // namespace varomint
