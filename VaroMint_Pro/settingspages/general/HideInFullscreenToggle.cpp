#include "VaroMint_Pro/settingspages/general/HideInFullscreenToggle.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "Corvalle/controls/SettingsPermissionNote.h"
#include "VaroMint_Pro/settingspages/general/AccessibilityPermission.h"

#include <QCoreApplication>

namespace varomint {

HideInFullscreenToggle::HideInFullscreenToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn, bool accessibilityGranted,
           std::function<void()> onRestart, QWidget* parent)
    : corvalle::SettingsPermissionToggle(
          localizedText(u"Hide in Fullscreen", u"Settings control title"),
          localizedText(u"Hide dock when an app is fullscreen", u"Settings control description"), std::move(isOn),
          {accessibilityPermission(accessibilityGranted)}, true, std::move(onRestart), parent) {}

void HideInFullscreenToggle::setAccessibilityGranted(bool granted) { note()->setPermissions({accessibilityPermission(granted)}); }

}  // namespace varomint
