#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace corvalle {
class SettingsAdvancedSection;
class SettingsPicker;
}  // namespace corvalle

namespace varomint {

class AppActions;
class AppearanceStoredColorRow;
class LiquidGlass;
class SettingsChoiceCards;

// The appearance page's "Background" section: how the dock and its panels are backed. The
// system's own glass is offered only where the system draws it; rows that matter only for one
// style exist only while it is in use, and leave their settings as stored when they go. [main]
class AppearanceBackgroundSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    // `glass` tells whether the system draws its glass and which flavours it has; it must outlive
    // the section.
    explicit AppearanceBackgroundSection(LiquidGlass& glass, QWidget* parent = nullptr);

    bool liquidGlassAvailable() const { return liquidGlassAvailable_; }
    SettingsChoiceCards* styles() const { return styles_; }
    // Null without the system's glass.
    QWidget* glassOpacityRow() const { return glassOpacity_; }
    QWidget* dockOnlyRow() const { return dockOnly_; }
    QWidget* panelStyleRow() const { return panelStyle_; }
    corvalle::SettingsPicker* panelStylePicker() const { return panelStylePicker_; }
    QWidget* solidColorRow() const { return solidColor_; }
    AppearanceStoredColorRow* solidColorControl() const { return solidColorControl_; }
    corvalle::SettingsAdvancedSection* fineTuning() const { return fineTuning_; }
    // Null without the system's glass.
    QWidget* glassBackingRow() const { return glassBacking_; }

private:
    void refresh();

    const bool liquidGlassAvailable_;
    SettingsChoiceCards* styles_ = nullptr;
    QWidget* glassOpacity_ = nullptr;
    QWidget* dockOnly_ = nullptr;
    QWidget* panelStyle_ = nullptr;
    corvalle::SettingsPicker* panelStylePicker_ = nullptr;
    QWidget* solidColor_ = nullptr;
    AppearanceStoredColorRow* solidColorControl_ = nullptr;
    corvalle::SettingsAdvancedSection* fineTuning_ = nullptr;
    QWidget* glassBacking_ = nullptr;
};

}  // namespace varomint
