#include "VaroMint_Pro/settingspages/general/WindowPreviewsToggle.h"

#include "Corvalle/controls/SettingsPermissionNote.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/general/AccessibilityPermission.h"
#include "VaroMint_Pro/settingspages/general/ScreenRecordingPermission.h"

namespace varomint {

namespace {

QList<corvalle::SettingsPermissionState> permissions(quellarix::PermissionState state) {
    return {accessibilityPermission(state.accessibilityGranted), screenRecordingPermission(state.screenCaptureGranted)};
}

}  // namespace

WindowPreviewsToggle::WindowPreviewsToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn,
                                           quellarix::PermissionState permissionState, std::function<void()> onRestart,
                                           QWidget* parent)
    : corvalle::SettingsPermissionToggle(
          localizedText(u"Window Previews", u"Settings control title"),
          localizedText(u"Show open windows for running apps. Turn on Open Previews on Dock Icon Hover below to open "
                        u"previews without long-pressing.",
                        u"Settings control description"),
          std::move(isOn), permissions(permissionState), true, std::move(onRestart), parent) {}

void WindowPreviewsToggle::setPermissionState(quellarix::PermissionState state) {
    note()->setPermissions(permissions(state));
}

}  // namespace varomint
