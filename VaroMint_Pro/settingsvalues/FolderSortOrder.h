#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The sort order of a folder's contents.
enum class FolderSortOrder { dateModified, name, size, kind };
VAROMINT_SETTINGS_ENUM(FolderSortOrder, rawValue, dateModified, name, size, kind);

// The title shown for the case, localized each time it is asked for.
QString displayName(FolderSortOrder value);

}  // namespace varomint
