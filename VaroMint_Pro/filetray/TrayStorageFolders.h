#pragma once

#include "VaroMint_Pro/filetray/TrayCopyError.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <QUrl>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class FileItem;

// The two folders the file tray keeps its own files in, and the file operations on them: the
// drops folder "VaroMintProDrops" in the user's private temporary folder (copies while the tray
// is not persistent; gone at every launch) and the Shelf, "Shelf" in the program's data folder
// (copies while it is, and one entry per tray item: a symbolic link to a file elsewhere, a
// ".webloc" property list for a link, or the copy itself).
//
// Names that come from outside become one plain visible component of the folder: "..", ".",
// names with a slash or a NUL and hidden names never leave or hide in it. Copies are written
// under a temporary name beside their destination and renamed into place whole; one cut short
// is removed by the launch clean-up.
//
// Failures are swallowed: an operation that cannot produce a file gives no URL, and a save of
// the Shelf says only whether every item got its entry. Thread-safe where it says so; the rest
// runs on the main thread.
class TrayStorageFolders {
public:
    explicit TrayStorageFolders(platform::Platform& platform);

    // The Shelf folder.
    QUrl trayShelfDirectory() const;
    // The drops folder; empty when the system gives no private temporary folder.
    std::optional<QUrl> temporaryDropsDirectory() const;
    // Where new copies go: the Shelf while "fileTrayPersistItems" is on, else the drops folder.
    std::optional<QUrl> dropsDirectory() const;

    // Whether `url` is either folder or lies inside one, whatever the setting.
    bool isInsideTrayStorage(const QUrl& url) const;
    // Whether `url` is one of the folders themselves, which are never deleted or moved as items.
    bool isTrayStorageFolder(const QUrl& url) const;
    // Whether `url` is `folder` or inside it, by standardized paths ("/a/bc" is not inside "/a/b").
    static bool isSameOrInside(const QUrl& url, const QUrl& folder);

    // Moves (or, across volumes, copies) a file a drag source handed over into the drops
    // folder under its own name, or under name-UUID.ext when that is taken. Thread-safe.
    [[nodiscard]] TrayCopyResult moveDroppedFileIntoTray(const QUrl& source) const;
    // Writes dropped image data as "DroppedImage-UUID.ext" in the drops folder. Thread-safe.
    [[nodiscard]] TrayCopyResult writeDroppedImage(const QByteArray& data, const QString& extension) const;

    // A free name in the Shelf: the name made plain, else name-XXXXXXXX.ext; a UUID for none.
    QUrl uniqueShelfURL(const QString& fileName) const;
    // Moves a copy from the drops folder into the Shelf while persistence is on; nothing for
    // any other URL, or when it cannot be moved.
    std::optional<QUrl> relocateIntoShelf(const QUrl& url) const;

    // The ".webloc" entry of a link item, named after its host ("Link" without one); whether it
    // was written.
    bool writeWebloc(const FileItem& item) const;
    // The link a ".webloc" entry holds; nothing when it does not read as one, or holds a URL
    // the tray would not take as a link (isTrayLinkURL).
    std::optional<QUrl> readWebloc(const QUrl& entry) const;
    // What a Shelf entry stands for: a link's destination (nothing when it is gone), a
    // ".webloc" file's link, or the entry itself.
    std::optional<QUrl> resolveShelfEntry(const QUrl& entry, bool isSymbolicLink) const;
    // The key Shelf entries and tray items are matched by: a file's path with symbolic links
    // resolved (on the current platform's files), any other URL's text.
    static QString shelfIdentityKey(const QUrl& url);

    // Makes the Shelf mirror `items`, keeping the entries named in `heldBack` and those of
    // items whose files are away; nothing while persistence is off. False when an item's entry
    // could not be written, or its copy lies in the drops folder (a full disk): that item would
    // be missing after a restart.
    [[nodiscard]] bool saveShelf(const QList<FileItem>& items, const QStringList& heldBack = {}) const;

    // The tray a Shelf holds, and the names of the entries that stand for nothing that can be
    // shown now: a link to a file on a volume not mounted yet, a ".webloc" the tray does not
    // take as a link. Those stay on disk, out of the tray, until they resolve.
    struct LoadedShelf {
        QList<FileItem> items;
        QStringList heldBack;
    };
    // The tray rebuilt from the Shelf, newest entry first; empty while persistence is off.
    // Duplicate entries are deleted on the way; of a copy and a link to it, the link goes.
    LoadedShelf loadShelf() const;
    // The items of the `heldBack` entries that resolve now and stand for nothing in `current`,
    // and the entries still held back; entries gone from the Shelf are dropped.
    LoadedShelf admitShelfEntries(const QStringList& heldBack, const QList<FileItem>& current) const;

    // The launch clean-up, before any dock window exists: the drops folder goes; the Shelf goes
    // while persistence is off, and otherwise loses the copies cut short.
    void removeDropsFolderAtLaunch() const;
    void purgeTrayShelfAtLaunch() const;

    // Deletes the file or folder at `url` when it lies inside the tray's folders (never one of
    // the folders themselves); anything else stays. Failures are ignored.
    void removeStoredCopy(const QUrl& url) const;

    bool persistItems() const;

private:
    bool isSameVolume(const QString& path, const QString& folder) const;
    // The bytes of a file, or of a folder and everything in it; links count as themselves.
    qint64 treeSize(const QString& path) const;
    bool fits(qint64 bytes, const QString& folder) const;
    // A copy under a temporary name beside `destination`, renamed into place when whole.
    [[nodiscard]] TrayCopyResult copyWhole(const QString& source, const QString& destination) const;
    // A rename on one volume; across volumes a checked copy, then the source goes.
    [[nodiscard]] TrayCopyResult moveWhole(const QString& source, const QString& destination) const;
    // shelfIdentityKey over this platform's files; paths already in `known` are not resolved again.
    QString identityKey(const QUrl& url, QHash<QString, QString>* known = nullptr) const;
    // The Shelf's entry names, hidden ones left out; empty when it cannot be listed.
    QStringList visibleShelfEntries() const;
    // What a Shelf entry names, whether it is there or not: a link's destination path, a
    // ".webloc" file's link, or the entry itself.
    std::optional<QUrl> shelfEntryTarget(const QString& path, bool isSymbolicLink) const;
    // One entry of the Shelf by its name, read and resolved.
    struct ShelfEntry {
        QString name;
        QString path;
        QDateTime created;
        std::optional<QUrl> resolved;
    };
    ShelfEntry readShelfEntry(const QString& name) const;

    platform::Platform& platform_;
};

}  // namespace varomint
