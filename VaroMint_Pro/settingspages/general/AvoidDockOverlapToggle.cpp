#include "VaroMint_Pro/settingspages/general/AvoidDockOverlapToggle.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "Corvalle/controls/SettingsPermissionNote.h"
#include "VaroMint_Pro/settingspages/general/AccessibilityPermission.h"

#include <QCoreApplication>

namespace varomint {

AvoidDockOverlapToggle::AvoidDockOverlapToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn, bool accessibilityGranted,
           std::function<void()> onRestart, QWidget* parent)
    : corvalle::SettingsPermissionToggle(
          localizedText(u"Avoid Dock Overlap", u"Settings control title"),
          localizedText(u"Shrinks windows that extend into the dock area when moved, resized, or opened.", u"Settings control description"), std::move(isOn),
          {accessibilityPermission(accessibilityGranted)}, true, std::move(onRestart), parent) {}

void AvoidDockOverlapToggle::setAccessibilityGranted(bool granted) { note()->setPermissions({accessibilityPermission(granted)}); }

}  // namespace varomint
