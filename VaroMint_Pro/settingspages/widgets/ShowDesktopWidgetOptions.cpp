#include "VaroMint_Pro/settingspages/widgets/ShowDesktopWidgetOptions.h"

#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/controlcenter/SettingsSymbolField.h"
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
    symbol_ = new SettingsSymbolField(
        widgetSettingsField<ShowDesktopSettings>(instance_, &ShowDesktopWidgetOptions::settings, &ShowDesktopSettings::symbol),
        named("Desktop Icon"), this);
    symbol_->setDescription(description("SF symbol for the Show Desktop widget"));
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
