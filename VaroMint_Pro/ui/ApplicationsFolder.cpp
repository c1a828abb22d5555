#include "VaroMint_Pro/ui/ApplicationsFolder.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"

#include <ranges>

namespace varomint {

std::optional<QString> applicationsStartDirectory(platform::Platform& platform) {
    // The user's folder comes first in the list; the computer's holds what is installed.
    for (const QString& folder : platform.locations().applicationDirectories() | std::views::reverse)
        if (platform.fileSystem().isDirectory(folder).value_or(false)) return folder;
    return std::nullopt;
}

}  // namespace varomint
