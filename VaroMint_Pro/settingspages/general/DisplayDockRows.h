#pragma once

#include "VaroMint_Pro/dockmodel/DockScreenMode.h"
#include "VaroMint_Pro/settings/ScreenIdentity.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace corvalle {
class SettingsCGFloatSlider;
class SettingsPicker;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

class DockProfileManager;

// What one display's rows are built from; the section works it out afresh on each change.
struct DisplayDockRowsState {
    ScreenIdentity identity;
    QString name;
    // isDockEnabledOnScreen for this display under the current mode.
    bool dockShown = true;
    DockScreenMode mode = DockScreenMode::allScreens;
    // The enabled profiles, id and name, in stored order.
    QList<QPair<QString, QString>> profiles;
    // Anchoring is on and the dock is not a taskbar.
    bool anchorOffsetShown = false;
    double maxAnchorOffset = 500;
    double globalPinOffset = 100;

    bool operator==(const DisplayDockRowsState&) const = default;
};

// The group of rows of one display: its name, whether it carries a dock, and, while it does, its
// own edge, profile and anchor offset. Each row writes its entry of the display's per-display map;
// the group is known by the display's stable identifier and keeps its widgets while that holds.
// [main]
class DisplayDockRows : public QWidget {
    Q_OBJECT

public:
    DisplayDockRows(const DisplayDockRowsState& state, const DockProfileManager& profiles, QWidget* parent = nullptr);

    QString stableIdentifier() const { return state_.identity.stableIdentifier; }
    // Rebuilds only the rows whose conditions changed; the others show the new values.
    void update(const DisplayDockRowsState& state);

    QLabel* header() const { return header_; }
    corvalle::SettingsToggle* showDockToggle() const { return showDock_; }
    // Null while the row is absent.
    corvalle::SettingsPicker* edgePicker() const { return edge_; }
    corvalle::SettingsPicker* profilePicker() const { return profile_; }
    corvalle::SettingsCGFloatSlider* anchorOffsetSlider() const { return anchorOffset_; }

private:
    void rebuildOverrideRows();
    void refreshTexts();
    DisplayKey key() const { return state_.identity.key(); }

    DisplayDockRowsState state_;
    const DockProfileManager& profiles_;
    QLabel* header_;
    corvalle::SettingsToggle* showDock_;
    std::shared_ptr<ComputedValue<bool>> shown_;
    QWidget* overrides_ = nullptr;
    QVBoxLayout* overridesLayout_;
    corvalle::SettingsPicker* edge_ = nullptr;
    std::shared_ptr<ComputedValue<int>> edgeSelection_;
    corvalle::SettingsPicker* profile_ = nullptr;
    std::shared_ptr<ComputedValue<int>> profileSelection_;
    corvalle::SettingsCGFloatSlider* anchorOffset_ = nullptr;
    std::shared_ptr<ComputedValue<double>> anchorOffsetValue_;
};

}  // namespace varomint
