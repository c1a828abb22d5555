#pragma once

#include "VaroMint_Pro/dockmodel/NowPlayingSettings.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QWidget>

namespace corvalle {
class SettingsPicker;
class SettingsRow;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

class SymbolPickerButton;

// The options of one now-playing widget: panel mode, the idle tile's volume or symbol, and
// whether a click always plays or pauses. The media sources are carried along unchanged. [main]
class NowPlayingWidgetOptions : public QWidget {
    Q_OBJECT

public:
    explicit NowPlayingWidgetOptions(Binding<WidgetInstance> instance, QWidget* parent = nullptr);

    // The instance's now-playing settings, or the defaults (default sources included).
    static NowPlayingSettings settings(const WidgetInstance& instance);

    corvalle::SettingsPicker* panelModePicker() const { return panelMode_; }
    corvalle::SettingsToggle* volumeToggle() const { return volume_; }
    // The "Idle Icon" row.
    corvalle::SettingsRow* idleIconRow() const { return idleIcon_; }
    SymbolPickerButton* idleIconButton() const { return idleIconButton_; }
    corvalle::SettingsToggle* clickToggle() const { return click_; }

private:
    void refresh();

    Binding<WidgetInstance> instance_;
    corvalle::SettingsPicker* panelMode_;
    corvalle::SettingsToggle* volume_;
    corvalle::SettingsRow* idleIcon_;
    SymbolPickerButton* idleIconButton_;
    corvalle::SettingsToggle* click_;
};

}  // namespace varomint
