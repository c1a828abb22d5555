#include "VaroMint_Pro/filetray/FileTrayState.h"

#include "Platform/core/Platform.h"
#include "Platform/sharing/Sharing.h"
#include "Platform/workspace/Workspace.h"
#include "Platform/ui/Alert.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentRules.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <algorithm>

namespace varomint {

namespace {

void tellNotSent(platform::Platform& platform, const QString& device) {
    presentAlertModally(
        platform,
        {safeLocalizedFormat(QStringLiteral("Could Not Send to \u201c%@\u201d"), {FormatArgument(device)}),
         localizedText(u"KDE Connect did not hand the items to the device. Make sure it is in reach and that its "
                       u"Share plugin is enabled, then try again.",
                       u"Why files could not be sent to a nearby device"),
         platform::Alert::Style::warning,
         {},
         {}});
}

void shareByAirDrop(const QList<QUrl>& urls, platform::Platform& platform) {
    if (const std::shared_ptr<platform::SharingService> airDrop = platform.sharing().airDrop())
        airDrop->perform(urls, [&platform](const QString& device) { tellNotSent(platform, device); });
}

}  // namespace

FileTrayState::FileTrayState(FileTrayStorage& storage, FileTrayPinnedFolderContentStore& folderContents,
                             platform::Platform& platform, QObject* parent)
    : QObject(parent), storage_(storage), folderContents_(folderContents), platform_(platform) {
    // The pinned folders beside the tray are listed before the footer zone first shows them.
    const Defaults& settings = Defaults::standard();
    const QList<FileTrayPinnedFolder> pinned = settings.get(SettingsKeys::fileTrayPinnedFolders());
    const QList<FileTrayPinnedFolder> folders = pinned.first(std::min(kPrefetchedFolderCount, pinned.size()));
    folderContents_.prefetch(folders, settings.get(SettingsKeys::folderSortOrders()),
                             settings.get(SettingsKeys::folderSortReversed()),
                             settings.get(SettingsKeys::folderSortDisabled()), kPrefetchedItemLimit);
}

FileTrayState::~FileTrayState() = default;

void FileTrayState::setDraggingFromTrayId(std::optional<QUuid> id) {
    if (draggingFromTrayId_ == id) return;
    draggingFromTrayId_ = id;
    emit draggingFromTrayIdChanged();
}

void FileTrayState::setSelectedFileIds(QSet<QUuid> ids) {
    if (selectedFileIds_ == ids) return;
    selectedFileIds_ = std::move(ids);
    emit selectedFileIdsChanged();
}

void FileTrayState::setDragSelectedIds(QSet<QUuid> ids) {
    if (dragSelectedIds_ == ids) return;
    dragSelectedIds_ = std::move(ids);
    emit dragSelectedIdsChanged();
}

void FileTrayState::toggleSelection(const QUuid& id) {
    if (!selectedFileIds_.remove(id)) selectedFileIds_.insert(id);
    emit selectedFileIdsChanged();
}

void FileTrayState::emptySets() {
    selectedFileIds_.clear();
    emit selectedFileIdsChanged();
    dragSelectedIds_.clear();
    emit dragSelectedIdsChanged();
}

void FileTrayState::clearSelection() {
    if (selectedFileIds_.isEmpty() && dragSelectedIds_.isEmpty()) return;
    emptySets();
}

void FileTrayState::resetSelection() {
    setDraggingFromTrayId(std::nullopt);
    emptySets();
}

void FileTrayState::commitDragSelection() {
    setSelectedFileIds(dragSelectedIds_);
    setDragSelectedIds({});
}

QList<FileItem> FileTrayState::selectedFiles() const {
    QList<FileItem> files;
    for (const FileItem& item : storage_.storedFiles())
        if (selectedFileIds_.contains(item.id())) files.push_back(item);
    return files;
}

void FileTrayState::removeSelectedFiles() {
    const QSet<QUuid> taken = selectedFileIds_;
    emptySets();
    storage_.removeItems(taken);
}

void FileTrayState::removeFile(const QUuid& id) {
    selectedFileIds_.remove(id);
    emit selectedFileIdsChanged();
    dragSelectedIds_.remove(id);
    emit dragSelectedIdsChanged();
    storage_.removeFile(id);
}

void FileTrayState::shareFile(const FileItem& item) { shareURLs({item.originalURL()}, platform_); }

void FileTrayState::shareFiles(const QList<QUrl>& urls) { shareURLs(urls, platform_); }

void FileTrayState::shareURLs(const QList<QUrl>& urls, platform::Platform& platform) {
    if (urls.isEmpty()) return;
    const Defaults& settings = Defaults::standard();
    const QString appBundleId = settings.get(SettingsKeys::fileTrayShareAppBundleId());
    if (effectiveShareTarget(settings.get(SettingsKeys::fileTrayShareTarget()), appBundleId) == FileTrayShareTarget::customApp)
        if (const std::optional<QUrl> application = platform.workspace().urlForApplication(appBundleId)) {
            openURLsWithApplication(platform, urls, *application, [urls, &platform] { shareByAirDrop(urls, platform); });
            return;
        }
    shareByAirDrop(urls, platform);
}

}  // namespace varomint
