#include "VaroMint_Pro/dockmodel/SystemFileManagerItem.h"

#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kFinderName{"Finder"};
}

std::optional<DockItem::App> systemFileManagerItem(platform::Workspace& workspace) {
    const std::optional<QString> id = workspace.fileManagerBundleIdentifier();
    if (!id || id->isEmpty()) return std::nullopt;
    if (*id == platform::kFinderBundleIdentifier) return DockItem::App{*id, QString(kFinderName), std::nullopt, std::nullopt};
    std::optional<QString> name;
    if (const std::optional<QUrl> url = workspace.urlForApplication(*id)) name = AppRuntimeIdentity::bundleDisplayName(*url);
    return DockItem::App{*id, name && !name->isEmpty() ? *name : *id, std::nullopt, std::nullopt};
}

}  // namespace varomint
