#pragma once

#include "Corvalle/controls/SettingsSection.h"
#include "VaroMint_Pro/settingsvalues/NativeDockPosition.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QString>

#include <memory>
#include <optional>

class QVBoxLayout;

namespace corvalle {
class SettingsSegmentedPicker;
class SettingsSwitch;
}  // namespace corvalle

namespace varomint {

class AppActions;
class NativeDockTasks;

// The "Native Dock" section: hiding the system Dock and its edge. The system Dock's tools run on
// their own queue (NativeDockTasks); a failure is shown under the switch. [main]
class NativeDockSettingsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit NativeDockSettingsSection(AppActions* appActions, QWidget* parent = nullptr);
    ~NativeDockSettingsSection() override;

    // Brings "nativeDockDisabled" and "nativeDockPosition" in line with the system Dock's
    // preferences, without writing them back to the Dock. The page runs it when it appears.
    void syncNativeDockState();
    // The hide switch's write: stores the choice, hides or restores the system Dock, and rebuilds
    // the dock windows 1.5 seconds later.
    void setNativeDockHidden(bool hidden);

    // Whether this desktop has a system Dock to change.
    bool isAvailable() const { return available_; }
    corvalle::SettingsSwitch* hideSwitch() const { return hideSwitch_; }
    QWidget* detailsBlock() const { return details_; }
    // How far the details block is in, 0 gone to 1 fully shown; a flip of the switch springs it.
    double detailsReveal() const { return detailsReveal_; }
    corvalle::SettingsSegmentedPicker* positionPicker() const { return positionPicker_; }
    corvalle::SettingsSwitch* restoreSwitch() const { return restoreSwitch_; }
    // Empty while there is none.
    QString recommendationText() const { return recommendation_; }
    QString problemText() const { return problem_; }

private:
    void refresh();
    void applyDetailsReveal();
    void positionChanged(NativeDockPosition position);
    void report(const QString& problem);

    AppActions* appActions_;
    std::unique_ptr<NativeDockTasks> tasks_;
    bool available_;
    // Where the system Dock is known to stand: set by the sync and by each move, so that storing
    // what was read does not move the Dock again.
    std::optional<NativeDockPosition> dockPosition_;
    // Counts the changes made to the system Dock, so that a read-back older than one is dropped.
    quint64 changes_ = 0;
    std::shared_ptr<ComputedValue<bool>> hidden_;
    corvalle::SettingsSwitch* hideSwitch_;
    QWidget* details_;
    double detailsReveal_ = 0;
    double detailsTarget_ = 0;
    Animation detailsMotion_;
    corvalle::SettingsSegmentedPicker* positionPicker_;
    QWidget* recommendationHolder_;
    QVBoxLayout* recommendationLayout_;
    QString recommendation_;
    corvalle::SettingsSwitch* restoreSwitch_;
    QWidget* problemHolder_;
    QVBoxLayout* problemLayout_;
    QString problem_;
};

}  // namespace varomint
