#pragma once

#include "VaroMint_Pro/settings/EnumTraits.h"

namespace varomint {

// The sort order of a folder's contents.
enum class FolderSortOrder { dateModified, name, size, kind };
VAROMINT_SETTINGS_ENUM(FolderSortOrder, rawValue, dateModified, name, size, kind);

}  // namespace varomint
