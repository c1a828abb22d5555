#include "VaroMint_Pro/filetray/TrayStorageFolders.h"

#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/CopyIntoPlace.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kDropsFolderName{"VaroMintProDrops"};
constexpr QLatin1StringView kShelfFolderName{"Shelf"};
constexpr QLatin1StringView kWeblocExtension{"webloc"};
constexpr QLatin1StringView kWeblocURLKey{"URL"};
constexpr QLatin1StringView kDroppedFilePrefix{"DroppedFile-"};
constexpr QLatin1StringView kDroppedImagePrefix{"DroppedImage-"};
constexpr QLatin1StringView kLinkFileName{"Link"};
// The characters of a UUID a free Shelf name takes.
constexpr int kShortUuidLength = 8;
// A ".webloc" holds one short URL; anything larger is no entry of ours.
constexpr qint64 kMaxWeblocBytes = 1024 * 1024;

QString uuidString() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

QString standardized(const QString& path) { return QDir::cleanPath(path); }

QString pathOf(const QUrl& url) { return standardized(platform::filePathOfUrl(url)); }

QString parentOf(const QString& path) { return QFileInfo(path).path(); }

// A name split at its last dot; a name that starts with its only dot has no extension.
struct SplitName {
    QString base;
    QString extension;
};
SplitName splitName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0) return {name, {}};
    return {name.left(dot), name.mid(dot + 1)};
}

QString joinName(const QString& base, const QString& suffix, const QString& extension) {
    return base + u'-' + suffix + (extension.isEmpty() ? QString() : u'.' + extension);
}

// A name from outside as one visible component of a folder: none when it would climb out,
// name a subfolder or cut a C string short; leading dots (which hide it from the Shelf's
// listings, so it would never be cleaned up) are dropped.
std::optional<QString> plainVisibleName(const QString& name) {
    if (name.contains(u'/') || name.contains(QChar(u'\0'))) return std::nullopt;
    qsizetype start = 0;
    while (start < name.size() && name[start] == u'.') ++start;
    if (start == name.size()) return std::nullopt;
    return name.mid(start);
}

// The last non-empty component of a path as written ("/a/b/" gives "b").
QString lastComponent(const QString& path) {
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

// A volume that filled up while the copy was written is as full as one that was full before.
TrayCopyError copyErrorOf(const platform::Error& error) {
    return error.code == platform::kFileWriteOutOfSpace ? TrayCopyError::notEnoughSpace : TrayCopyError::failed;
}

// Whether anything is at `path`; a link that leads nowhere still takes its name.
bool occupied(const platform::FileSystem& fs, const QString& path) { return fs.attributes(path).has_value(); }

QDateTime distantPast() { return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC); }

}  // namespace

TrayStorageFolders::TrayStorageFolders(platform::Platform& platform) : platform_(platform) {}

bool TrayStorageFolders::persistItems() const {
    return Defaults(platform_.defaults().standard()).get(SettingsKeys::fileTrayPersistItems());
}

QUrl TrayStorageFolders::trayShelfDirectory() const {
    return platform::fileUrl(platform_.locations().applicationSupport() + u'/' + kShelfFolderName);
}

std::optional<QUrl> TrayStorageFolders::temporaryDropsDirectory() const {
    const platform::Result<QString> temporary = platform_.locations().temporary();
    if (!temporary) return std::nullopt;
    return platform::fileUrl(*temporary + u'/' + kDropsFolderName);
}

std::optional<QUrl> TrayStorageFolders::dropsDirectory() const {
    if (persistItems()) return trayShelfDirectory();
    return temporaryDropsDirectory();
}

bool TrayStorageFolders::isSameOrInside(const QUrl& url, const QUrl& folder) {
    // A web link's path names nothing on this machine.
    if (!url.isLocalFile() || !folder.isLocalFile()) return false;
    const QString path = pathOf(url);
    QString folderPath = pathOf(folder);
    if (path == folderPath) return true;
    if (!folderPath.endsWith(u'/')) folderPath += u'/';
    return path.startsWith(folderPath);
}

bool TrayStorageFolders::isInsideTrayStorage(const QUrl& url) const {
    if (const std::optional<QUrl> drops = temporaryDropsDirectory(); drops && isSameOrInside(url, *drops)) return true;
    return isSameOrInside(url, trayShelfDirectory());
}

bool TrayStorageFolders::isTrayStorageFolder(const QUrl& url) const {
    if (!url.isLocalFile()) return false;
    const QString path = pathOf(url);
    if (const std::optional<QUrl> drops = temporaryDropsDirectory(); drops && path == pathOf(*drops)) return true;
    return path == pathOf(trayShelfDirectory());
}

bool TrayStorageFolders::isSameVolume(const QString& path, const QString& folder) const {
    platform::FileSystem& fs = platform_.fileSystem();
    const platform::Result<platform::FileAttributes> a = fs.attributes(path), b = fs.attributes(folder);
    return a && b && a->device == b->device;
}

qint64 TrayStorageFolders::treeSize(const QString& path) const {
    platform::FileSystem& fs = platform_.fileSystem();
    const platform::Result<platform::FileAttributes> attributes = fs.attributes(path);
    if (!attributes) return 0;
    if (!attributes->isDirectory) return attributes->size;
    qint64 total = attributes->size;
    if (const platform::Result<QStringList> entries = fs.list(path))
        for (const QString& entry : *entries) total += treeSize(path + u'/' + entry);
    return total;
}

bool TrayStorageFolders::fits(qint64 bytes, const QString& folder) const {
    const platform::Result<qint64> available = platform_.fileSystem().availableSpace(folder);
    // A volume that does not say is tried; the copy then fails on its own when it must.
    return !available || bytes <= *available;
}

TrayCopyResult TrayStorageFolders::copyWhole(const QString& source, const QString& destination) const {
    platform::FileSystem& fs = platform_.fileSystem();
    const QString folder = parentOf(destination);
    if (!fits(treeSize(source), folder)) return std::unexpected(TrayCopyError::notEnoughSpace);
    // Under a temporary name until it is complete, so a copy cut short is never taken for an
    // entry; the launch clean-up removes such leftovers.
    if (const platform::Result<void> copied = platform::copyIntoPlace(fs, source, destination); !copied)
        return std::unexpected(copyErrorOf(copied.error()));
    return platform::fileUrl(destination);
}

TrayCopyResult TrayStorageFolders::moveWhole(const QString& source, const QString& destination) const {
    platform::FileSystem& fs = platform_.fileSystem();
    if (isSameVolume(source, parentOf(destination))) {
        if (fs.move(source, destination)) return platform::fileUrl(destination);
        return std::unexpected(TrayCopyError::failed);
    }
    // Across volumes a move is a copy; it goes through the checked copy, and the source then.
    TrayCopyResult copied = copyWhole(source, destination);
    if (copied) (void)fs.remove(source);
    return copied;
}

TrayCopyResult TrayStorageFolders::moveDroppedFileIntoTray(const QUrl& source) const {
    const std::optional<QUrl> folderURL = dropsDirectory();
    if (!folderURL || !source.isLocalFile()) return std::unexpected(TrayCopyError::failed);
    platform::FileSystem& fs = platform_.fileSystem();
    const QString folder = pathOf(*folderURL);
    (void)fs.createDirectory(folder);

    const QString sourcePath = platform::filePathOfUrl(source);
    const QString name = plainVisibleName(lastComponent(sourcePath)).value_or(kDroppedFilePrefix + uuidString());
    QString destination = folder + u'/' + name;
    if (occupied(fs, destination)) {
        const SplitName split = splitName(name);
        destination = folder + u'/' + joinName(split.base, uuidString(), split.extension);
    }

    const TrayCopyResult moved = moveWhole(sourcePath, destination);
    if (moved || moved.error() == TrayCopyError::notEnoughSpace) return moved;
    return copyWhole(sourcePath, destination);
}

TrayCopyResult TrayStorageFolders::writeDroppedImage(const QByteArray& data, const QString& extension) const {
    const std::optional<QUrl> folderURL = dropsDirectory();
    if (!folderURL) return std::unexpected(TrayCopyError::failed);
    platform::FileSystem& fs = platform_.fileSystem();
    const QString folder = pathOf(*folderURL);
    (void)fs.createDirectory(folder);
    if (!fits(data.size(), folder)) return std::unexpected(TrayCopyError::notEnoughSpace);
    const QString destination = folder + u'/' + kDroppedImagePrefix + uuidString() + u'.' + extension;
    if (const platform::Result<void> written = fs.writeAtomically(destination, data); !written)
        return std::unexpected(copyErrorOf(written.error()));
    return platform::fileUrl(destination);
}

QUrl TrayStorageFolders::uniqueShelfURL(const QString& fileName) const {
    const QString shelf = pathOf(trayShelfDirectory());
    const QString name = plainVisibleName(fileName).value_or(uuidString());
    const QString candidate = shelf + u'/' + name;
    if (!occupied(platform_.fileSystem(), candidate)) return platform::fileUrl(candidate);
    const SplitName split = splitName(name);
    return platform::fileUrl(shelf + u'/' + joinName(split.base, uuidString().left(kShortUuidLength), split.extension));
}

std::optional<QUrl> TrayStorageFolders::relocateIntoShelf(const QUrl& url) const {
    if (!persistItems()) return std::nullopt;
    const std::optional<QUrl> drops = temporaryDropsDirectory();
    // The drops folder itself stays where it is: moving it would take every other copy along.
    if (!drops || !isSameOrInside(url, *drops) || isTrayStorageFolder(url)) return std::nullopt;
    platform::FileSystem& fs = platform_.fileSystem();
    (void)fs.createDirectory(pathOf(trayShelfDirectory()));
    const QString source = pathOf(url);
    const QString destination = pathOf(uniqueShelfURL(lastComponent(source)));

    const TrayCopyResult moved = moveWhole(source, destination);
    if (moved) return *moved;
    if (moved.error() == TrayCopyError::notEnoughSpace) return std::nullopt;
    const TrayCopyResult copied = copyWhole(source, destination);
    if (!copied) return std::nullopt;
    (void)fs.remove(source);
    return *copied;
}

bool TrayStorageFolders::writeWebloc(const FileItem& item) const {
    const platform::Value list{platform::ValueMap{{QString(kWeblocURLKey), item.originalURL().toString(QUrl::FullyEncoded)}}};
    const platform::Result<QByteArray> data = platform::plist::writeXml(list);
    if (!data) return false;
    QString name = item.originalURL().host();
    if (name.isEmpty()) name = kLinkFileName;
    name.replace(u'/', u'-');
    const QUrl destination = uniqueShelfURL(name + u'.' + kWeblocExtension);
    return platform_.fileSystem().writeAtomically(platform::filePathOfUrl(destination), *data).has_value();
}

std::optional<QUrl> TrayStorageFolders::readWebloc(const QUrl& entry) const {
    const platform::Result<QByteArray> data = platform_.fileSystem().readRegularFile(platform::filePathOfUrl(entry), kMaxWeblocBytes);
    if (!data) return std::nullopt;
    const platform::Result<platform::Value> list = platform::plist::parse(*data);
    if (!list || !list->isMap()) return std::nullopt;
    const std::optional<QString> text = (*list)[QString(kWeblocURLKey)].toString();
    if (!text) return std::nullopt;
    const QUrl url(*text);
    // The entry came from a file anyone may have put here: it stands only for what a drop
    // could have made a link item, never for a file or a URL without a scheme.
    if (!url.isValid() || url.isEmpty() || !isTrayLinkURL(url)) return std::nullopt;
    return url;
}

std::optional<QUrl> TrayStorageFolders::shelfEntryTarget(const QString& path, bool isSymbolicLink) const {
    if (isSymbolicLink) {
        const platform::Result<QString> destination = platform_.fileSystem().destinationOfSymbolicLink(path);
        if (!destination) return std::nullopt;
        return platform::fileUrl(standardized(QDir::isAbsolutePath(*destination)
                                                  ? *destination
                                                  : pathOf(trayShelfDirectory()) + u'/' + *destination));
    }
    if (QFileInfo(path).suffix() == kWeblocExtension) return readWebloc(platform::fileUrl(path));
    return platform::fileUrl(path);
}

std::optional<QUrl> TrayStorageFolders::resolveShelfEntry(const QUrl& entry, bool isSymbolicLink) const {
    const std::optional<QUrl> target = shelfEntryTarget(platform::filePathOfUrl(entry), isSymbolicLink);
    if (isSymbolicLink && target && !platform_.fileSystem().exists(platform::filePathOfUrl(*target))) return std::nullopt;
    return target;
}

TrayStorageFolders::ShelfEntry TrayStorageFolders::readShelfEntry(const QString& name) const {
    const QString path = pathOf(trayShelfDirectory()) + u'/' + name;
    const platform::Result<platform::FileAttributes> attributes = platform_.fileSystem().attributes(path);
    const QDateTime created = attributes && attributes->created.isValid() ? attributes->created : distantPast();
    const bool isLink = attributes && attributes->isSymbolicLink;
    return {name, path, created, resolveShelfEntry(platform::fileUrl(path), isLink)};
}

QString TrayStorageFolders::shelfIdentityKey(const QUrl& url) {
    return TrayStorageFolders(platform::Platform::current()).identityKey(url);
}

QString TrayStorageFolders::identityKey(const QUrl& url, QHash<QString, QString>* known) const {
    if (!url.isLocalFile()) return url.toString(QUrl::FullyEncoded);
    const QString path = pathOf(url);
    if (known) {
        if (const auto found = known->constFind(path); found != known->constEnd()) return *found;
    }
    const QString key = platform_.fileSystem().resolvedPath(path).value_or(path);
    if (known) known->insert(path, key);
    return key;
}

QStringList TrayStorageFolders::visibleShelfEntries() const {
    QStringList visible;
    if (const platform::Result<QStringList> entries = platform_.fileSystem().list(pathOf(trayShelfDirectory())))
        for (const QString& entry : *entries)
            if (!entry.startsWith(u'.')) visible.append(entry);
    return visible;
}

bool TrayStorageFolders::saveShelf(const QList<FileItem>& items, const QStringList& heldBack) const {
    if (!persistItems()) return true;
    platform::FileSystem& fs = platform_.fileSystem();
    const QString shelf = pathOf(trayShelfDirectory());
    (void)fs.createDirectory(shelf);

    // The Shelf's links lead to the items' own paths: each path is resolved once per save.
    QHash<QString, QString> known;
    QSet<QString> wanted;
    for (const FileItem& item : items) wanted.insert(identityKey(item.originalURL(), &known));
    QSet<QString> present;
    const QSet<QString> held(heldBack.begin(), heldBack.end());
    for (const QString& name : visibleShelfEntries()) {
        // What was never shown cannot have been removed by the user.
        if (held.contains(name)) continue;
        const QString path = shelf + u'/' + name;
        const platform::Result<platform::FileAttributes> attributes = fs.attributes(path);
        const bool isLink = attributes && attributes->isSymbolicLink;
        // An item's link stays while its file is away (a volume unmounted), so it keeps its date.
        if (const std::optional<QUrl> target = shelfEntryTarget(path, isLink)) {
            const QString key = identityKey(*target, &known);
            if (wanted.contains(key)) {
                present.insert(key);
                continue;
            }
        }
        (void)fs.remove(path);
    }

    const QUrl shelfURL = trayShelfDirectory();
    const std::optional<QUrl> drops = temporaryDropsDirectory();
    bool kept = true;
    for (const FileItem& item : items) {
        const QUrl& url = item.originalURL();
        // A copy the Shelf could not take in (a full disk) is linked but goes with the drops
        // folder at the next launch.
        if (drops && isSameOrInside(url, *drops)) kept = false;
        if (present.contains(identityKey(url, &known))) continue;
        if (url.isLocalFile()) {
            if (isSameOrInside(url, shelfURL)) continue;  // a copy of the Shelf's own
            if (!fs.createSymbolicLink(platform::filePathOfUrl(uniqueShelfURL(lastComponent(platform::filePathOfUrl(url)))), pathOf(url)))
                kept = false;
        } else if (!writeWebloc(item)) {
            kept = false;
        }
    }
    return kept;
}

TrayStorageFolders::LoadedShelf TrayStorageFolders::loadShelf() const {
    if (!persistItems()) return {};
    platform::FileSystem& fs = platform_.fileSystem();
    if (!fs.list(pathOf(trayShelfDirectory()))) return {};
    QStringList names = visibleShelfEntries();
    std::ranges::sort(names);  // by path: the names share one folder

    LoadedShelf shelf;
    std::vector<ShelfEntry> resolvedEntries;
    for (const QString& name : names) {
        ShelfEntry entry = readShelfEntry(name);
        if (entry.resolved) resolvedEntries.push_back(std::move(entry));
        else shelf.heldBack.append(name);
    }
    // A copy the Shelf holds may be the only one there is, while a link to it is but a second
    // entry for it: of entries that stand for the same thing, a copy stays and links go.
    std::ranges::stable_partition(resolvedEntries,
                                  [](const ShelfEntry& entry) { return entry.resolved == platform::fileUrl(entry.path); });

    struct Loaded {
        FileItem item;
        QDateTime created;
        QString name;
    };
    std::vector<Loaded> loaded;
    QSet<QString> seen;
    for (const ShelfEntry& entry : resolvedEntries) {
        const QString key = identityKey(*entry.resolved);
        if (seen.contains(key)) {
            (void)fs.remove(entry.path);
            continue;
        }
        seen.insert(key);
        loaded.push_back({FileItem(QUuid::createUuid(), *entry.resolved, entry.created, platform_), entry.created, entry.name});
    }
    std::ranges::stable_sort(loaded, [](const Loaded& a, const Loaded& b) {
        if (a.created != b.created) return a.created > b.created;
        return a.name < b.name;
    });
    shelf.items.reserve(qsizetype(loaded.size()));
    for (Loaded& entry : loaded) shelf.items.append(std::move(entry.item));
    return shelf;
}

TrayStorageFolders::LoadedShelf TrayStorageFolders::admitShelfEntries(const QStringList& heldBack,
                                                                      const QList<FileItem>& current) const {
    if (!persistItems()) return {{}, heldBack};
    QHash<QString, QString> known;
    QSet<QString> seen;
    for (const FileItem& item : current) seen.insert(identityKey(item.originalURL(), &known));
    LoadedShelf admitted;
    for (const QString& name : heldBack) {
        const ShelfEntry entry = readShelfEntry(name);
        if (!occupied(platform_.fileSystem(), entry.path)) continue;
        if (!entry.resolved) {
            admitted.heldBack.append(name);
            continue;
        }
        // An entry for what the tray shows already is a second one; the next load sorts it out.
        const QString key = identityKey(*entry.resolved, &known);
        if (seen.contains(key)) continue;
        seen.insert(key);
        admitted.items.append(FileItem(QUuid::createUuid(), *entry.resolved, entry.created, platform_));
    }
    return admitted;
}

void TrayStorageFolders::removeDropsFolderAtLaunch() const {
    if (const std::optional<QUrl> drops = temporaryDropsDirectory()) (void)platform_.fileSystem().remove(pathOf(*drops));
}

void TrayStorageFolders::purgeTrayShelfAtLaunch() const {
    platform::FileSystem& fs = platform_.fileSystem();
    const QString shelf = pathOf(trayShelfDirectory());
    if (!fs.exists(shelf)) return;
    if (!persistItems()) {
        (void)fs.remove(shelf);
        return;
    }
    // No copy is in progress before the tray exists: a temporary left here was cut short.
    if (const platform::Result<QStringList> entries = fs.list(shelf))
        for (const QString& entry : *entries)
            if (platform::atomicWriteTarget(entry)) (void)fs.remove(shelf + u'/' + entry);
}

void TrayStorageFolders::removeStoredCopy(const QUrl& url) const {
    if (!isInsideTrayStorage(url)) return;
    // Only what lies in a tray folder is ours, judged by its folder with links resolved: the
    // folders themselves (whose removal would take every other item's copy) lie outside, and so
    // does a path through a link inside them that leads to the user's own files.
    const QString parent = QFileInfo(parentOf(pathOf(url))).canonicalFilePath();
    if (parent.isEmpty()) return;
    const auto holds = [&](const QUrl& folder) {
        const QString resolved = QFileInfo(pathOf(folder)).canonicalFilePath();
        return !resolved.isEmpty() && isSameOrInside(platform::fileUrl(parent), platform::fileUrl(resolved));
    };
    const std::optional<QUrl> drops = temporaryDropsDirectory();
    if ((drops && holds(*drops)) || holds(trayShelfDirectory())) (void)platform_.fileSystem().remove(pathOf(url));
}

}  // namespace varomint
