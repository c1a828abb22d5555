#pragma once

#include "Corvalle/controls/SettingsPermissionToggle.h"
#include "Quellarix/system/PermissionState.h"

#include <QWidget>

#include <functional>

namespace varomint {

// The switcher's switch with the permissions it needs and its restart offer.
class AltTabWindowSwitcherToggle : public corvalle::SettingsPermissionToggle {
public:
    AltTabWindowSwitcherToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn,
                               quellarix::PermissionState permissionState, std::function<void()> onRestart,
                               QWidget* parent = nullptr);

    void setPermissionState(quellarix::PermissionState state);
};

// The window switcher's pane: the switcher on or off, when its panel shows, a link to its
// shortcut, the host's content, and while on which windows it shows and where and how its panel
// is laid out. [main]
class WindowSwitcherPreviewSettings : public QWidget {
public:
    WindowSwitcherPreviewSettings(QWidget* postEnablementContent, std::function<void()> onRestart,
                                  QWidget* parent = nullptr);
};

}  // namespace varomint
