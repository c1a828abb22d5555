#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// What dropping files dragged in from other applications onto the dock does.
enum class DockExternalDropBehavior { fileTray, dragToApp, dragToAppExpose, injectIntoDock };
VAROMINT_SETTINGS_ENUM(DockExternalDropBehavior, rawValue, fileTray, dragToApp, dragToAppExpose,
                       injectIntoDock);

// The title shown for the case, localized each time it is asked for.
QString displayName(DockExternalDropBehavior value);

}  // namespace varomint
