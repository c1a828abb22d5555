#pragma once

#include "Corvalle/controls/SettingsSection.h"
#include "Platform/core/Subscription.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRules.h"

#include <QList>

#include <memory>

class QVBoxLayout;

namespace corvalle {
class SettingsAdvancedSection;
class SettingsCGFloatSlider;
class SettingsPicker;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

class AppActions;
class DockProfileManager;
class DisplayDockRows;
class ScreenFunctionsState;

// The "Position & Display" section: the dock's edge, screens and per-display choices. The dock
// reads every setting written here itself, and the page rebuilds the dock windows when the
// layout changes, so the section needs no application action. [main]
class PerDisplayDockSettingsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    // `screenMemory`, the screen functions' memory the displays' keys come from, outlives the section.
    PerDisplayDockSettingsSection(AppActions* appActions, DockProfileManager& profiles, ScreenFunctionsState& screenMemory,
                                  QWidget* parent = nullptr);
    ~PerDisplayDockSettingsSection() override;

    // Reads the connected displays again (also on every change of the displays and when shown).
    void refreshScreens();
    const QList<ConnectedDisplay>& connectedScreens() const { return connected_; }
    double maxAnchorOffset() const;

    corvalle::SettingsPicker* orientationPicker() const { return orientation_; }
    corvalle::SettingsAdvancedSection* anchorSection() const { return anchor_; }
    corvalle::SettingsToggle* anchorToggle() const { return anchorToggle_; }
    QWidget* anchoredEndRow() const { return anchoredEnd_; }
    corvalle::SettingsCGFloatSlider* anchorOffsetSlider() const { return anchorOffset_; }
    QWidget* screenMarginRow() const { return screenMargin_; }
    QString displaysNoteText() const { return displaysNoteText_; }
    corvalle::SettingsPicker* screenModePicker() const { return screenMode_; }
    // In the order of the connected displays; none with fewer than two.
    QList<DisplayDockRows*> displayGroups() const;
    QWidget* verticalDockNote() const { return verticalNote_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshDisplayGroups();
    void placeAnchorOffsetSlider();

    DockProfileManager& profiles_;
    ScreenFunctionsState& screenMemory_;
    QList<ConnectedDisplay> connected_;
    QList<QString> names_;
    QList<quint32> displayIDs_;
    std::optional<quint32> mainDisplayID_;

    corvalle::SettingsPicker* orientation_;
    std::shared_ptr<ComputedValue<int>> orientationSelection_;
    corvalle::SettingsAdvancedSection* anchor_;
    QVBoxLayout* anchorLayout_;
    corvalle::SettingsToggle* anchorToggle_;
    QWidget* anchoredEnd_;
    QWidget* anchorOffsetRow_ = nullptr;
    corvalle::SettingsCGFloatSlider* anchorOffset_ = nullptr;
    double anchorOffsetRange_ = 0;
    QWidget* screenMargin_;
    QWidget* displaysNote_;
    QVBoxLayout* displaysNoteLayout_;
    QString displaysNoteText_;
    corvalle::SettingsPicker* screenMode_;
    QWidget* groups_;
    QVBoxLayout* groupsLayout_;
    QWidget* verticalNote_;
    platform::Subscription screensChanged_;
};

}  // namespace varomint
