#include "VaroMint_Pro/filetray/FileTrayStorage.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"
#include "Platform/trash/Volumes.h"

#include <algorithm>

namespace varomint {

namespace {

void tellShelfNotKept(platform::Platform& platform) {
    const auto& l = platform.localizer();
    presentAlertModally(platform,
                        {l.localized(QStringLiteral("The Tray Could Not Be Kept"),
                                     QStringLiteral("Alert title when the file tray cannot be written to disk")),
                         l.localized(QStringLiteral("Some items of the file tray could not be written to the disk, which "
                                                    "may be full. They stay in the tray for now, but will be gone when "
                                                    "VaroMint Pro starts again."),
                                     QStringLiteral("Alert text when the file tray cannot be written to disk")),
                         platform::Alert::Style::warning,
                         {},
                         {}});
}

}  // namespace

FileTrayStorage::FileTrayStorage(platform::Platform& platform, Filling filling, QObject* parent)
    : QObject(parent), platform_(platform), folders_(platform) {
    if (filling == Filling::fromShelf) storedFiles_ = loadShelf();
}

FileTrayStorage::~FileTrayStorage() = default;

void FileTrayStorage::restoreShelf() { setStoredFiles(loadShelf()); }

void FileTrayStorage::setStoredFiles(QList<FileItem> files) {
    const bool same = files == storedFiles_;
    storedFiles_ = std::move(files);
    if (!same) emit storedFilesChanged(transaction_);
}

std::optional<FileItem> FileTrayStorage::item(const QUuid& id) const {
    const auto found = std::ranges::find(storedFiles_, id, &FileItem::id);
    if (found == storedFiles_.end()) return std::nullopt;
    return *found;
}

void FileTrayStorage::mutateAnimated(const std::function<void()>& change) {
    const double speed = Defaults(platform_.defaults().standard()).get(SettingsKeys::globalAnimationSpeed());
    const std::optional<SpringCurve> outer = transaction_;
    transaction_ = scaledSpring(kChangeSpring, speed);
    change();
    admitShelfEntries();
    transaction_ = outer;
    saveShelf(storedFiles_);
}

void FileTrayStorage::addFile(const FileItem& item) {
    if (storedFiles_.contains(item)) return;
    mutateAnimated([&] {
        QList<FileItem> files = storedFiles_;
        files.prepend(item);
        setStoredFiles(std::move(files));
    });
}

void FileTrayStorage::removeFile(const QUuid& id) {
    if (const std::optional<FileItem> found = item(id)) removeStoredCopy(found->originalURL());
    mutateAnimated([&] { removeFromList(id); });
}

void FileTrayStorage::removeItems(const QSet<QUuid>& ids) {
    for (const QUuid& id : ids)
        if (const std::optional<FileItem> found = item(id)) removeStoredCopy(found->originalURL());
    mutateAnimated([&] {
        QList<FileItem> files = storedFiles_;
        files.removeIf([&](const FileItem& file) { return ids.contains(file.id()); });
        setStoredFiles(std::move(files));
    });
}

void FileTrayStorage::removeFromList(const QUuid& id) {
    QList<FileItem> files = storedFiles_;
    files.removeIf([&](const FileItem& file) { return file.id() == id; });
    setStoredFiles(std::move(files));
}

void FileTrayStorage::clearAll() {
    for (const FileItem& file : storedFiles_) removeStoredCopy(file.originalURL());
    mutateAnimated([&] { setStoredFiles({}); });
}

void FileTrayStorage::removeStoredCopy(const QUrl& url) { folders_.removeStoredCopy(url); }

void FileTrayStorage::applyPersistenceSetting() {
    QList<FileItem> files;
    files.reserve(storedFiles_.size());
    for (const FileItem& file : storedFiles_) {
        if (const std::optional<QUrl> moved = folders_.relocateIntoShelf(file.originalURL()))
            files.append(FileItem(file.id(), *moved, file.dateAdded(), platform_));
        else files.append(file);
    }
    setStoredFiles(files);
    saveShelf(files);
}

QList<FileItem> FileTrayStorage::loadShelf() {
    TrayStorageFolders::LoadedShelf shelf = folders_.loadShelf();
    heldBackShelfEntries_ = std::move(shelf.heldBack);
    followVolumes();
    return shelf.items;
}

void FileTrayStorage::admitShelfEntries() {
    if (heldBackShelfEntries_.isEmpty()) return;
    TrayStorageFolders::LoadedShelf admitted = folders_.admitShelfEntries(heldBackShelfEntries_, storedFiles_);
    heldBackShelfEntries_ = std::move(admitted.heldBack);
    followVolumes();
    if (admitted.items.isEmpty()) return;
    QList<FileItem> files = storedFiles_;
    for (const FileItem& item : admitted.items) {
        const auto later = std::ranges::find_if(files, [&](const FileItem& file) { return file.dateAdded() < item.dateAdded(); });
        files.insert(later, item);
    }
    setStoredFiles(std::move(files));
}

void FileTrayStorage::followVolumes() {
    if (heldBackShelfEntries_.isEmpty()) {
        volumesWatch_.cancel();
        return;
    }
    if (volumesWatch_) return;
    volumesWatch_ = platform_.volumes().subscribe([this](const platform::VolumeChange& change) {
        if (change.kind != platform::VolumeChange::Kind::unmounted) mutateAnimated([] {});
    });
}

void FileTrayStorage::saveShelf(const QList<FileItem>& items) {
    if (folders_.saveShelf(items, heldBackShelfEntries_)) {
        toldShelfNotKept_ = false;
        return;
    }
    if (toldShelfNotKept_) return;
    toldShelfNotKept_ = true;
    // Saves run inside list changes and drags; the alert waits until they are done.
    platform_.executor().main().post([&platform = platform_] { tellShelfNotKept(platform); });
}

}  // namespace varomint
