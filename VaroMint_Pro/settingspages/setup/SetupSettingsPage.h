#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "VaroMint_Pro/settingspages/setup/SetupDirectoryStep.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

namespace corvalle {
class SettingsSheet;
}

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class DockProfileManager;
class PermissionPreflightSheet;
class PermissionsOverview;
class SetupDirectoryStepRow;
class SetupHeroView;

// The "Setup" tab: the welcome, the permissions overview and the directory of the settings that
// matter most. While onboarding is not done, each new showing opens the permission explanation
// by itself; finishing it completes onboarding, and however it ends it runs `onPermissionPreflightEnded`
// (unfinished, onboarding stays to be done). [main]
class SetupSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    // `presentsPermissionPreflightOnAppear`: open the explanation on showing even once onboarding
    // is done (the window was made for onboarding). The overview and the explanation show
    // `permissions`.
    SetupSettingsPage(bool presentsPermissionPreflightOnAppear, std::function<void()> onPermissionPreflightEnded,
                      DockProfileManager& profiles, quellarix::SystemPermissions& permissions,
                      QWidget* parent = nullptr);
    ~SetupSettingsPage() override;

    // The ten steps, in the current language, made anew on each call.
    QList<SetupDirectoryStep> directorySteps();
    // Asks before replacing the active profile's pinned items with the system Dock's, once the
    // dock is read away from the main thread. `nativeDock`: whether the desktop has the system
    // Dock, else its own dock or panel is read. Does nothing while a clone is under way.
    void confirmCloneNativeDock(bool nativeDock);
    // A clone is reading, asking or importing; its button shows it is busy.
    bool isCloning() const { return cloning_; }
    // Opens the explanation at its first step, whatever the onboarding state.
    void reviewPermissions();

    bool isPermissionPreflightPresented() const { return isPresented_->value(); }
    int permissionPreflightStep() const { return step_->value(); }
    // Null until the explanation was first opened.
    corvalle::SettingsSheet* preflightSheet() const { return sheet_; }
    PermissionPreflightSheet* preflight() const { return preflight_; }
    SetupHeroView* hero() const { return hero_; }
    PermissionsOverview* permissionsOverview() const { return overview_; }
    const QList<SetupDirectoryStepRow*>& directoryRows() const { return rows_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void presentPreflight();
    void setCloning(bool cloning);
    void finishPreflight();

    const bool presentsPermissionPreflightOnAppear_;
    const std::function<void()> onPermissionPreflightEnded_;
    DockProfileManager& profiles_;
    quellarix::SystemPermissions& permissions_;
    std::shared_ptr<corvalle::ValueBinding<bool>> isPresented_ = corvalle::localValue(false);
    std::shared_ptr<corvalle::ValueBinding<int>> step_ = corvalle::localValue(0);
    bool didAutoPresentPreflight_ = false;
    bool cloning_ = false;
    // Tells the clone's read, which ends off the main thread, whether the page is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SetupHeroView* hero_ = nullptr;
    PermissionsOverview* overview_ = nullptr;
    QList<SetupDirectoryStepRow*> rows_;
    QPointer<corvalle::SettingsSheet> sheet_;
    PermissionPreflightSheet* preflight_ = nullptr;
};

}  // namespace varomint
