#pragma once

#include "VaroMint_Pro/dock/appsense/AppSenseReturnSettings.h"

#include <QPointer>
#include <QWidget>

namespace corvalle {
class SettingsToggle;
}

namespace varomint {

class Defaults;
class DockProfileManager;

// The AppSense switch of the dock settings with the return settings below it, which show only
// while AppSense is on and at least two profiles are enabled, and follow the profiles. [main]
class AppSenseSettingsControls : public QWidget {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kSearchId{"dock.appSense"};

    AppSenseSettingsControls(DockProfileManager& profiles, Defaults& defaults, QWidget* parent = nullptr);

    corvalle::SettingsToggle* appSenseToggle() const { return toggle_; }
    // None while they are not shown.
    AppSenseReturnSettings* returnSettings() const { return return_; }

private:
    void update();

    DockProfileManager& profiles_;
    Defaults& defaults_;
    corvalle::SettingsToggle* toggle_ = nullptr;
    QPointer<AppSenseReturnSettings> return_;
    bool enabled_ = false;
};

}  // namespace varomint
