#include "VaroMint_Pro/folders/FileManagerReveal.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QFileInfo>

namespace varomint {

std::optional<QUrl> FileManagerReveal::preferredFileManagerURL(platform::Platform& platform) {
    const Defaults& defaults = Defaults::standard();
    if (defaults.get(SettingsKeys::preferredFileManager()) != PreferredFileManager::custom) return std::nullopt;
    const QString id = defaults.get(SettingsKeys::customFileManagerBundleId());
    if (id.isEmpty()) return std::nullopt;
    return platform.workspace().urlForApplication(id);
}

bool FileManagerReveal::revealInFileManager(platform::Platform& platform, const QUrl& url) {
    platform::Workspace& workspace = platform.workspace();
    if (const std::optional<QUrl> manager = preferredFileManagerURL(platform)) {
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(url.toLocalFile()).absolutePath());
        if (url.isLocalFile() && workspace.openURLs({folder}, *manager)) return true;
    }
    return workspace.activateFileViewerSelecting({url});
}

bool FileManagerReveal::revealApplication(platform::Platform& platform, const QString& bundleIdentifier) {
    const std::optional<QUrl> url = platform.workspace().urlForApplication(bundleIdentifier);
    return url && revealInFileManager(platform, *url);
}

QString FileManagerReveal::revealMenuTitle(platform::Platform& platform) {
    std::optional<QString> id;
    if (preferredFileManagerURL(platform)) id = Defaults::standard().get(SettingsKeys::customFileManagerBundleId());
    else id = platform.workspace().fileManagerBundleIdentifier();
    if (id == platform::kFinderBundleIdentifier)
        return localizedText(u"Show in Finder", u"Reveal file in Finder menu action");
    // Without a file manager the reveal still asks the desktop to show the folder.
    if (!id || id->isEmpty())
        return localizedText(u"Show in File Manager", u"Reveal file menu action when no file manager is known");
    return safeLocalizedFormat(QStringLiteral("Show in %@"), {FormatArgument(appDisplayNameForBundleID(*id))});
}

}  // namespace varomint
