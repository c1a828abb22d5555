#pragma once

#include "VaroMint_Pro/dockmodel/ShowDesktopSettings.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QWidget>

namespace corvalle {
class SettingsRow;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

class SymbolPickerButton;

// The options of one show-desktop widget: its symbol and whether the dock slides away with the
// windows. [main]
class ShowDesktopWidgetOptions : public QWidget {
    Q_OBJECT

public:
    explicit ShowDesktopWidgetOptions(Binding<WidgetInstance> instance, QWidget* parent = nullptr);

    static ShowDesktopSettings settings(const WidgetInstance& instance);

    // The "Desktop Icon" row.
    corvalle::SettingsRow* symbolRow() const { return symbol_; }
    SymbolPickerButton* symbolButton() const { return symbolButton_; }
    corvalle::SettingsToggle* hidesDockToggle() const { return hidesDock_; }

private:

    Binding<WidgetInstance> instance_;
    corvalle::SettingsRow* symbol_;
    SymbolPickerButton* symbolButton_;
    corvalle::SettingsToggle* hidesDock_;
};

}  // namespace varomint
