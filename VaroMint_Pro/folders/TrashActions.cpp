#include "VaroMint_Pro/folders/TrashActions.h"

#include "VaroMint_Pro/filetray/TrayStorageFolders.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"
#include "Platform/files/Locations.h"
#include "Platform/trash/Trash.h"
#include "Platform/trash/Volumes.h"
#include "Platform/ui/Alert.h"
#include "VaroMint_Pro/folders/TrashLocations.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>

namespace varomint {

namespace {

constexpr QLatin1StringView kDropsFolderName{"VaroMintProDrops"};

bool isInside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + u'/');
}

platform::Alert emptyTrashAlert() {
    platform::Alert alert;
    alert.style = platform::Alert::Style::warning;
    alert.messageText = localizedText(u"Empty Trash?", u"Empty trash confirmation title");
    alert.informativeText = localizedText(u"All items in the Trash will be permanently deleted. This action cannot be undone.",
                                          u"Empty trash confirmation message");
    alert.buttons = {localizedText(u"Empty Trash", u"Empty trash confirmation button"),
                     localizedText(u"Cancel", u"Default cancel alert button")};
    return alert;
}

}  // namespace

void confirmAndEmptyTrash(platform::Platform& platform) {
    if (Defaults::standard().get(SettingsKeys::confirmEmptyTrash()) && presentAlertModally(platform, emptyTrashAlert()) != 1000)
        return;
    QStringList folders;
    for (const TrashFolder& folder : userTrashFolders(platform)) folders.append(folder.path);
    // Whether it worked is learned from the trash status monitor's next recount.
    platform.executor().global(platform::QoS::userInitiated).post([&trash = platform.trash(), folders] {
        for (const QString& folder : folders) (void)trash.empty(folder);
    });
}

bool dragPasteboardHoldsVolumes(platform::Platform& platform, const QMimeData* drag) {
    if (!drag || !drag->hasUrls()) return false;
    const QList<QUrl> urls = drag->urls();
    return std::ranges::any_of(urls, [&platform](const QUrl& url) { return url.isLocalFile() && isVolumeURL(platform, url); });
}

bool isVolumeURL(platform::Platform& platform, const QUrl& url) {
    if (!url.isLocalFile()) return false;
    const QString path = QDir::cleanPath(platform::filePathOfUrl(url));
    const QList<platform::Volume> volumes = platform.volumes().mountedVolumes();
    return std::ranges::any_of(volumes, [&path](const platform::Volume& volume) { return volume.root == path; });
}

QStringList dropCopiesFolders(platform::Platform& platform) {
    const platform::Locations& locations = platform.locations();
    QStringList folders;
    if (const QString caches = locations.caches(); !caches.isEmpty()) folders.append(caches + u'/' + kDropsFolderName);
    // Where the file tray keeps the copies it makes of dropped items.
    if (const std::optional<QUrl> drops = TrayStorageFolders(platform).temporaryDropsDirectory())
        folders.append(drops->toLocalFile());
    return folders;
}

bool canMoveToTrash(platform::Platform& platform, const QUrl& url) {
    if (!url.isLocalFile()) return false;
    const QString path = QDir::cleanPath(platform::filePathOfUrl(url));
    const QStringList excluded = dropCopiesFolders(platform);
    if (std::ranges::any_of(excluded, [&path](const QString& folder) { return isInside(path, QDir::cleanPath(folder)); }))
        return false;
    return platform.fileSystem().exists(path);
}

void moveToTrash(platform::Platform& platform, const QList<QUrl>& urls, std::function<void(bool)> completion) {
    // Moves within a volume are renames; the trash asks the volumes, which live on this thread.
    platform::Trash& trash = platform.trash();
    int moved = 0;
    bool failed = false;
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && trash.moveToTrash(platform::nativePath(platform::filePathOfUrl(url))))
            ++moved;
        else
            failed = true;
    }
    if (completion) platform.executor().main().post([completion = std::move(completion), ok = moved > 0 && !failed] { completion(ok); });
}

void moveToTrashOrTell(platform::Platform& platform, const QString& path) {
    const platform::Result<QByteArray> moved = platform.trash().moveToTrash(platform::nativePath(path));
    if (moved) return;
    // Told once the panel that asked has gone.
    const QString name = platform::shownPath(QFileInfo(path).fileName());
    platform::Alert alert{safeLocalizedFormat(QStringLiteral("Could Not Move \u201c%@\u201d to the Trash"), {FormatArgument(name)}),
                          moved.error().text, platform::Alert::Style::warning, {}};
    platform.executor().main().post([&platform, alert = std::move(alert)] { presentAlertModally(platform, alert); });
}

void ejectVolume(platform::Platform& platform, const QUrl& url) {
    if (!isVolumeURL(platform, url)) return;
    platform.volumes().unmountAndEject(QDir::cleanPath(platform::filePathOfUrl(url)), {});
}

}  // namespace varomint
