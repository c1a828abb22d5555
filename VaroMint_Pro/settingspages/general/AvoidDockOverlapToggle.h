#pragma once

#include "Corvalle/controls/SettingsPermissionToggle.h"

namespace varomint {

// "Avoid Dock Overlap": shrinking windows that reach into the dock area, which needs Accessibility.
// The switch writes the bound flag whether or not the permission is granted. [main]
class AvoidDockOverlapToggle : public corvalle::SettingsPermissionToggle {
    Q_OBJECT

public:
    // `onRestart`: what the restart hint's "Restart" runs once a grant was started.
    AvoidDockOverlapToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn, bool accessibilityGranted,
         std::function<void()> onRestart, QWidget* parent = nullptr);

    void setAccessibilityGranted(bool granted);
};

}  // namespace varomint
