#pragma once

#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include "Platform/core/Subscription.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The file tray's items, newest first, shared by every dock window, view and widget. Each change
// is animated on the tray's spring and mirrored into the Shelf while persistence is on; items
// that leave the tray take their tray copies with them, never the user's own files. Shelf
// entries that cannot be shown yet stay on disk and join the tray when a volume comes or the
// tray next changes, at the place their date gives them. Main thread.
class FileTrayStorage : public QObject {
    Q_OBJECT

public:
    // The spring every list change runs on, before the global animation speed.
    static constexpr SpringCurve kChangeSpring{0.25, 1.0};

    // When a new store reads the Shelf: the program's own is made before the launch has cleared
    // what the last run left there, and reads it only then.
    enum class Filling { fromShelf, onRestore };

    // A store over `platform`, filled from the Shelf, or empty until restoreShelf().
    explicit FileTrayStorage(platform::Platform& platform, Filling filling = Filling::fromShelf,
                             QObject* parent = nullptr);
    ~FileTrayStorage() override;

    // The list becomes what the Shelf keeps, applied at once.
    void restoreShelf();

    const QList<FileItem>& storedFiles() const { return storedFiles_; }
    // A list equal to the current one (the same URLs in the same order) is stored silently.
    void setStoredFiles(QList<FileItem> files);
    // The first item with `id`.
    std::optional<FileItem> item(const QUuid& id) const;

    // Puts the item first, unless an item with its URL is there already.
    void addFile(const FileItem& item);
    // Deletes the item's tray copy and takes every item with the id out of the list.
    void removeFile(const QUuid& id);
    void removeItems(const QSet<QUuid>& ids);
    // Takes the items with `id` out of the list, touching no file, animating and saving nothing:
    // for use inside mutateAnimated.
    void removeFromList(const QUuid& id);
    // Deletes every tray copy and empties the list.
    void clearAll();
    // Runs `change` as one animated change of the list, then saves the Shelf.
    void mutateAnimated(const std::function<void()>& change);
    // Deletes the file at `url` when it is a tray copy.
    void removeStoredCopy(const QUrl& url);
    // After "fileTrayPersistItems" changed: copies move into the Shelf when it is now on.
    void applyPersistenceSetting();

    // Saves the Shelf, keeping the entries held back; when an item could not be kept there the
    // user is told once, and again only after a save that kept everything.
    void saveShelf(const QList<FileItem>& items);

    const TrayStorageFolders& folders() const { return folders_; }
    std::optional<QUrl> dropsDirectory() const { return folders_.dropsDirectory(); }
    bool isInsideTrayStorage(const QUrl& url) const { return folders_.isInsideTrayStorage(url); }

signals:
    // The list changed; views animate the change on `animation`, or apply it at once when empty.
    void storedFilesChanged(std::optional<varomint::SpringCurve> animation);

private:
    // The Shelf's items; the entries that cannot be shown yet are held back.
    QList<FileItem> loadShelf();
    // Held-back entries that resolve now join the list.
    void admitShelfEntries();
    // Volumes are followed while entries are held back: one that comes may hold their files.
    void followVolumes();

    platform::Platform& platform_;
    TrayStorageFolders folders_;
    QStringList heldBackShelfEntries_;
    platform::Subscription volumesWatch_;
    QList<FileItem> storedFiles_;
    // The animation of the change running inside mutateAnimated.
    std::optional<SpringCurve> transaction_;
    // The user has been told that the Shelf could not keep the tray, and it still cannot.
    bool toldShelfNotKept_ = false;
};

}  // namespace varomint
