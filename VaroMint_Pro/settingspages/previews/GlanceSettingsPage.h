#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

namespace corvalle {
class SettingsSection;
}  // namespace corvalle

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class AppActions;
class SettingsRelatedLink;
class PreviewService;

// The "Glance" tab: glance on or off (its switcher probe follows at once), its keys, its
// appearance and header, the windows it shows and the Accessibility it needs. [main]
class GlanceSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    // `appActions` may be null: the setting still changes, no probe is switched. The Accessibility
    // rows follow `permissions`.
    GlanceSettingsPage(PreviewService& varoMintService, AppActions* appActions,
                       quellarix::SystemPermissions& permissions, QWidget* parent = nullptr);

    // The blocks shown only while glance is on, top to bottom.
    const QList<QWidget*>& enabledBlocks() const { return enabledBlocks_; }
    // Shown while glance is on and Accessibility is missing.
    corvalle::SettingsSection* permissionsSection() const { return permissions_; }

private:
    corvalle::SettingsSection* makeGlanceSection();
    corvalle::SettingsSection* makeAppHeaderSection();
    QWidget* makeWindowsShown();
    corvalle::SettingsSection* makePermissionsSection();
    void refreshPermissions(bool accessibilityGranted);

    AppActions* appActions_;
    quellarix::SystemPermissions& systemPermissions_;
    // Whether the desktop has the system Dock whose app switcher glance follows.
    const bool switcherFollowed_;
    QList<QWidget*> enabledBlocks_;
    corvalle::SettingsSection* permissions_ = nullptr;
};

}  // namespace varomint
