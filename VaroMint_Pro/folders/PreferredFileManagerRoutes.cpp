#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"
#include "Platform/trash/Trash.h"
#include "Platform/ui/Alert.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/FileManagerQueries.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemOpening.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QFileInfo>

namespace varomint {

namespace {

// The chosen application and the identifier it was found by.
struct Resolved {
    QUrl application;
    QString identifier;
};

std::optional<Resolved> resolve(platform::Platform& platform) {
    const Defaults& defaults = Defaults::standard();
    platform::Workspace& workspace = platform.workspace();
    QString id;
    switch (defaults.get(SettingsKeys::preferredFileManager())) {
    case PreferredFileManager::finder:
        return std::nullopt;
    case PreferredFileManager::systemDefault:
        id = workspace.fileManagerBundleIdentifier().value_or(QString());
        break;
    case PreferredFileManager::custom:
        id = defaults.get(SettingsKeys::customFileManagerBundleId());
        break;
    }
    // Compared exactly: the Finder is the system's own path, not an application to drive.
    if (id.isEmpty() || id == platform::kFinderBundleIdentifier) return std::nullopt;
    const std::optional<QUrl> url = workspace.urlForApplication(id);
    if (!url) return std::nullopt;
    return Resolved{*url, id};
}

// The URL up to its last slash: a directory form ("/a/b/") names that folder itself, any other
// the folder above. Decided on the URL's form alone; the file system is not asked.
QUrl enclosingFolder(const QUrl& url) {
    // Encoded, so that bytes of a name that are not UTF-8 stay as they are.
    QString path = url.path(QUrl::FullyEncoded);
    path.truncate(path.lastIndexOf(u'/') + 1);
    QUrl folder = url;
    folder.setPath(path, QUrl::TolerantMode);
    return folder;
}

// What the workspace tells of the file manager; none where it tells nothing.
platform::FileManagerQueries* fileManagerQueries(platform::Platform& platform) {
    return dynamic_cast<platform::FileManagerQueries*>(&platform.workspace());
}

// The name an alert gives the item at `url`.
QString shownNameOf(const QUrl& url) {
    if (url == unifiedTrashURL()) return localizedText(u"Trash", u"Name of the trash in an alert");
    if (url.isLocalFile()) {
        // A folder's URL may end in a slash; its name is the component before it.
        QString path = platform::filePathOfUrl(url);
        while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
        return platform::shownPath(QFileInfo(path).fileName());
    }
    return url.toDisplayString();
}

// No application took the item: `title` (with "%@" for its name) and what the user can do.
void tellNothingOpens(platform::Platform& platform, const QString& title, const QUrl& url) {
    presentAlertModally(
        platform,
        {safeLocalizedFormat(title, {FormatArgument(shownNameOf(url))}),
         localizedText(u"No application on this desktop opens it. Install a file manager (and xdg-utils), or choose "
                       u"one under Interactions \u203a File Manager.",
                       u"Why a folder or file could not be opened"),
         platform::Alert::Style::warning,
         {}});
}

void revealWithSystem(platform::Platform& platform, const QUrl& url) {
    if (platform.workspace().activateFileViewerSelecting({url})) return;
    tellNothingOpens(platform, QStringLiteral("Could Not Show \u201c%@\u201d"), url);
}

// The handler type of the desktop's trash location.
constexpr QLatin1StringView kTrashSchemeHandler{"x-scheme-handler/trash"};

// The home trash's folder of items, in the chosen file manager or the system's.
void openTrashFolder(platform::Platform& platform, const std::optional<Resolved>& resolved) {
    const std::optional<QUrl> trash = trashFolderURL(platform);
    if (!trash) {
        openURLWithWorkspace(platform, unifiedTrashURL());
        return;
    }
    if (!resolved) {
        openTrashInFinder(platform, *trash);
        return;
    }
    openURLsWithApplication(platform, {*trash}, resolved->application,
                            [&platform, trash = *trash] { openTrashInFinder(platform, trash); });
}

}  // namespace

QUrl unifiedTrashURL() { return QUrl(QStringLiteral("trash:///")); }

std::optional<QUrl> preferredFileManagerURL(platform::Platform& platform) {
    const std::optional<Resolved> resolved = resolve(platform);
    if (!resolved) return std::nullopt;
    return resolved->application;
}

QString fileManagerDisplayName(platform::Platform& platform) {
    if (const std::optional<Resolved> resolved = resolve(platform)) return appDisplayNameForBundleID(resolved->identifier);
    return systemFileManagerDisplayName(platform);
}

QString systemFileManagerDisplayName(platform::Platform& platform) {
    // The system's own handling reaches whichever file manager the desktop runs.
    const std::optional<QString> system = platform.workspace().fileManagerBundleIdentifier();
    if (!system || system->isEmpty())
        return localizedText(u"File Manager", u"Name of the file manager when the desktop names none");
    if (*system == platform::kFinderBundleIdentifier) return localizedText(u"Finder", u"Default macOS file manager name");
    return appDisplayNameForBundleID(*system);
}

QString revealMenuTitle(platform::Platform& platform) {
    const QString name = fileManagerDisplayName(platform);
    if (!resolve(platform) && platform.workspace().fileManagerBundleIdentifier() == platform::kFinderBundleIdentifier)
        return localizedText(u"Show in Finder", u"Reveal file in Finder menu action");
    return safeLocalizedFormat(QStringLiteral("Show in %@"), {FormatArgument(name)});
}

void revealInFileManager(platform::Platform& platform, const QUrl& url) {
    const std::optional<Resolved> resolved = resolve(platform);
    if (!resolved) {
        revealWithSystem(platform, url);
        return;
    }
    // The chosen file manager selects the item where it takes requests to; else its folder opens in it.
    auto openFolder = [&platform, url, application = resolved->application] {
        openURLsWithApplication(platform, {enclosingFolder(url)}, application, [&platform, url] { revealWithSystem(platform, url); });
    };
    if (platform::FileManagerQueries* queries = fileManagerQueries(platform))
        queries->showItemsInFileManager(resolved->identifier, {url}, std::move(openFolder));
    else
        openFolder();
}

void revealApplication(platform::Platform& platform, const QString& bundleIdentifier) {
    if (bundleIdentifier.isEmpty()) return;
    if (const std::optional<QUrl> url = platform.workspace().urlForApplication(bundleIdentifier))
        revealInFileManager(platform, *url);
}

void openFolderInFileManager(platform::Platform& platform, const QUrl& url) {
    const std::optional<Resolved> resolved = resolve(platform);
    if (!resolved) {
        openURLWithWorkspace(platform, url);
        return;
    }
    openURLsWithApplication(platform, {url}, resolved->application, [&platform, url] { openURLWithWorkspace(platform, url); });
}

void openTrashInFileManager(platform::Platform& platform) {
    if (Defaults::standard().get(SettingsKeys::openUnifiedTrash()) && !resolve(platform)) {
        openURLWithWorkspace(platform, unifiedTrashURL());
        return;
    }
    const std::optional<Resolved> resolved = resolve(platform);
    // The trash location shows what every volume trashed, and can put it back; a file manager
    // that does not open it is given the home trash's folder.
    platform::FileManagerQueries* queries = fileManagerQueries(platform);
    if (resolved && queries && queries->applicationOpensContentType(resolved->application, QString(kTrashSchemeHandler))) {
        openURLsWithApplication(platform, {unifiedTrashURL()}, resolved->application,
                                [&platform, resolved] { openTrashFolder(platform, resolved); });
        return;
    }
    openTrashFolder(platform, resolved);
}

void openURLWithWorkspace(platform::Platform& platform, const QUrl& url) {
    if (platform.workspace().openURL(url)) return;
    // The last way there failed: the user is told, not left clicking at nothing.
    tellNothingOpens(platform, QStringLiteral("Could Not Open \u201c%@\u201d"), url);
}

std::optional<QUrl> trashFolderURL(platform::Platform& platform) {
    // What the user sees of the trash is its folder of items; info/ holds only the records.
    const QString trash = platform.trash().homeTrash();
    if (trash.isEmpty()) return std::nullopt;
    const QString files = trash + QStringLiteral("/files");
    if (!platform.fileSystem().exists(files)) return std::nullopt;
    return QUrl::fromLocalFile(files + u'/');
}

void openURLsWithApplication(platform::Platform& platform, const QList<QUrl>& urls, const QUrl& application,
                             std::function<void()> fallback) {
    if (platform.workspace().openURLs(urls, application)) return;
    if (fallback) platform.executor().main().post(std::move(fallback));
}

void openTrashInFinder(platform::Platform& platform, const QUrl& trashURL) {
    platform::Workspace& workspace = platform.workspace();
    const std::optional<QString> system = workspace.fileManagerBundleIdentifier();
    const std::optional<QUrl> manager = system && !system->isEmpty() ? workspace.urlForApplication(*system) : std::nullopt;
    if (manager) {
        openURLsWithApplication(platform, {trashURL}, *manager,
                                [&platform] { openURLWithWorkspace(platform, unifiedTrashURL()); });
        return;
    }
    if (!workspace.openURL(trashURL)) openURLWithWorkspace(platform, unifiedTrashURL());
}

void openDockItem(platform::Platform& platform, const DockItem& item) {
    if (item.is<DockItem::Folder>()) {
        if (const std::optional<QUrl> url = item.resolvedURL()) openFolderInFileManager(platform, *url);
        return;
    }
    // A file as DockItem::open opens it, and one that nothing opens is told.
    if (item.is<DockItem::File>()) {
        const std::optional<QUrl> url = item.resolvedURL();
        if (url && userMayOpen(item.displayName(), *url)) openURLWithWorkspace(platform, *url);
        return;
    }
    item.open();
}

}  // namespace varomint
