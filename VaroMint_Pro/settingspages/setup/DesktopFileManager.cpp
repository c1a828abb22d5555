#include "VaroMint_Pro/settingspages/setup/DesktopFileManager.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

namespace varomint {

DesktopFileManager DesktopFileManager::find(platform::Platform& platform) {
    DesktopFileManager found;
    const std::optional<QString> id = platform.workspace().fileManagerBundleIdentifier();
    if (!id || id->isEmpty()) return found;
    const std::optional<QUrl> entry = platform.workspace().urlForApplication(*id);
    if (!entry) return found;
    found.name = AppRuntimeIdentity::bundleDisplayName(*entry).value_or(*id);
    return found;
}

}  // namespace varomint
