#pragma once

#include "Corvalle/controls/SettingsPermissionToggle.h"
#include "Quellarix/system/PermissionState.h"

namespace varomint {

// "Window Previews": the dock's window previews, which need Accessibility and Screen Recording.
// The switch writes the bound flag whether or not the permissions are granted. [main]
class WindowPreviewsToggle : public corvalle::SettingsPermissionToggle {
    Q_OBJECT

public:
    WindowPreviewsToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn, quellarix::PermissionState permissionState,
                         std::function<void()> onRestart, QWidget* parent = nullptr);

    void setPermissionState(quellarix::PermissionState state);
};

}  // namespace varomint
