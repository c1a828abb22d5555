#pragma once

#include "Corvalle/controls/SettingsPermissionToggle.h"

namespace varomint {

// "Hide in Fullscreen": hiding the dock while an application is full screen, which needs Accessibility.
// The switch writes the bound flag whether or not the permission is granted. [main]
class HideInFullscreenToggle : public corvalle::SettingsPermissionToggle {
    Q_OBJECT

public:
    // `onRestart`: what the restart hint's "Restart" runs once a grant was started.
    HideInFullscreenToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn, bool accessibilityGranted,
         std::function<void()> onRestart, QWidget* parent = nullptr);

    void setAccessibilityGranted(bool granted);
};

}  // namespace varomint
