#include "Platform/trash/FreedesktopTrash.h"

#include "Platform/trash/TrashInfo.h"
#include "Platform/trash/Volumes.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <expected>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qint64 kFileReadCorruptFile = 259;
constexpr qint64 kMaxInfoBytes = 64 * 1024;
constexpr int kMaxNameAttempts = 10'000;
constexpr QByteArrayView kInfoSuffix = ".trashinfo";
// An info file younger than this may be another program's between writing it and moving its
// item in; only older ones without an item are leftovers.
constexpr qint64 kLeftoverAgeSeconds = 60;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

Error errnoError(int code, const QByteArray& path, qint64 fallback = kFileWriteUnknown) {
    qint64 cocoa = fallback;
    if (code == ENOENT) cocoa = kFileReadNoSuchFile;
    else if (code == EACCES || code == EPERM) cocoa = kFileWriteNoPermission;
    else if (code == EEXIST || code == ENOTEMPTY) cocoa = kFileWriteFileExists;
    else if (code == ENOSPC || code == EDQUOT) cocoa = kFileWriteOutOfSpace;
    return {QString(kCocoaErrorDomain), cocoa,
            QFile::decodeName(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code))};
}

Error damaged(const QByteArray& name, const char* why) {
    return {QString(kCocoaErrorDomain), kFileReadCorruptFile,
            QStringLiteral("damaged trash entry %1: %2").arg(QFile::decodeName(name), QLatin1StringView(why))};
}

Fd openDirectory(int at, const QByteArray& path) {
    return Fd(::openat(at, path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Names in an open folder, without "." and "..".
std::optional<QByteArrayList> namesIn(int directory) {
    const int copy = ::fcntl(directory, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return std::nullopt;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return std::nullopt;
    }
    ::rewinddir(dir);
    QByteArrayList names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..") names.append(name.toByteArray());
    }
    ::closedir(dir);
    return names;
}

bool isPlainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// Removes `name` inside `directory`; a symbolic link is removed itself, never what it names.
bool removeAt(int directory, const QByteArray& name) {
    struct stat st {};
    if (::fstatat(directory, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlinkat(directory, name.constData(), 0) == 0 || errno == ENOENT;
    const Fd inner = openDirectory(directory, name);
    if (!inner) return false;
    ::fchmod(inner.get(), (st.st_mode & 07777) | S_IRWXU);  // a trashed read-only folder is still emptied
    bool removed = true;
    if (const auto names = namesIn(inner.get())) {
        for (const QByteArray& child : *names) removed = removeAt(inner.get(), child) && removed;
    } else {
        removed = false;
    }
    return ::unlinkat(directory, name.constData(), AT_REMOVEDIR) == 0 && removed;
}

// Creates a private folder unless it is there; refuses a symbolic link or somebody else's folder.
Result<void> ensurePrivateFolder(const QByteArray& path, uid_t owner) {
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return std::unexpected(errnoError(errno, path));
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return std::unexpected(errnoError(errno, path));
    if (!S_ISDIR(st.st_mode) || st.st_uid != owner)
        return std::unexpected(Error{QString(kCocoaErrorDomain), kFileWriteNoPermission,
                                     QFile::decodeName(path) + QStringLiteral(": not a private folder")});
    return {};
}

Result<void> ensureTrashFolder(const QByteArray& trash, uid_t owner) {
    for (const QByteArray& path : {trash, trash + "/files", trash + "/info"}) {
        if (auto made = ensurePrivateFolder(path, owner); !made) return made;
    }
    return {};
}

QByteArray parentOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// "name", then "name.2", "name.3", ... with the number before an extension: "a.2.txt".
QByteArray candidateName(const QByteArray& name, int attempt) {
    if (attempt == 1) return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray number = '.' + QByteArray::number(attempt);
    return dot > 0 ? name.left(dot) + number + name.mid(dot) : name + number;
}

Result<QByteArray> readInfo(int infoDirectory, const QByteArray& name) {
    const QByteArray file = name + kInfoSuffix.toByteArray();
    const Fd fd(::openat(infoDirectory, file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return std::unexpected(errno == ELOOP ? damaged(name, "info is a symbolic link") : errnoError(errno, file));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxInfoBytes)
        return std::unexpected(damaged(name, "info is no small regular file"));
    QByteArray contents(st.st_size, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < contents.size()) {
        const ssize_t got = ::read(fd.get(), contents.data() + done, contents.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    contents.truncate(done);
    return contents;
}

// Makes `folder` and the missing folders above it; the data folder holding the home trash may
// lie behind a symbolic link.
bool makeParents(const QByteArray& folder) {
    QByteArray path;
    for (const QByteArray& part : folder.split('/')) {
        if (part.isEmpty()) continue;
        path += '/' + part;
        if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Opens the folders `parts` one below the other from `start`, making the missing ones. A
// symbolic link on the way is refused, not followed, so the end lies where the names say.
std::expected<Fd, int> walkFolders(Fd start, const QByteArrayList& parts) {
    Fd current = std::move(start);
    for (const QByteArray& part : parts) {
        Fd next = openDirectory(current.get(), part);
        if (!next && errno == ENOENT) {
            if (::mkdirat(current.get(), part.constData(), 0777) != 0 && errno != EEXIST) return std::unexpected(errno);
            next = openDirectory(current.get(), part);
        }
        if (!next) return std::unexpected(errno);
        current = std::move(next);
    }
    return current;
}

QByteArrayList partsOf(const QByteArray& path) {
    QByteArrayList parts = path.split('/');
    parts.removeAll(QByteArray());
    return parts;
}

// A volume's trash folder counts as the user's only when it is no symbolic link and the user's
// own, and, inside the shared $root/.Trash, when that is a sticky folder and no link either.
std::expected<Fd, int> openTrashFolder(const QByteArray& trash, bool home, uid_t user) {
    if (home) {
        Fd folder = openDirectory(AT_FDCWD, trash);
        if (!folder) return std::unexpected(errno);
        return folder;
    }
    const QByteArray parent = parentOf(trash);
    Fd folder;
    if (parent.endsWith("/.Trash")) {
        const Fd shared = openDirectory(AT_FDCWD, parent);
        if (!shared) return std::unexpected(errno);
        struct stat st {};
        if (::fstat(shared.get(), &st) != 0 || !(st.st_mode & S_ISVTX)) return std::unexpected(EACCES);
        folder = openDirectory(shared.get(), trash.mid(parent.size() + 1));
    } else {
        folder = openDirectory(AT_FDCWD, trash);
    }
    if (!folder) return std::unexpected(errno);
    struct stat st {};
    if (::fstat(folder.get(), &st) != 0 || st.st_uid != user) return std::unexpected(EACCES);
    return folder;
}

// The files/ and info/ folders of a trash folder, opened without following links.
struct TrashFolders {
    Fd files;
    Fd info;
    int error = 0;  // why either is missing
    bool whole() const { return files && info; }
};

// Empty when the trash folder itself is refused; its subfolders may still be missing.
std::expected<TrashFolders, int> openTrashFolders(const QByteArray& trash, bool home, uid_t user) {
    const auto folder = openTrashFolder(trash, home, user);
    if (!folder) return std::unexpected(folder.error());
    TrashFolders folders;
    folders.files = openDirectory(folder->get(), "files");
    if (!folders.files) folders.error = errno;
    folders.info = openDirectory(folder->get(), "info");
    if (!folders.info) folders.error = errno;
    return folders;
}

int errorOf(const std::expected<TrashFolders, int>& folders) { return folders ? folders->error : folders.error(); }

// Removes the info files whose item is gone (a trashing, restoring or emptying cut short left
// them): nothing else would, they would be logged at every listing and keep their names taken.
void sweepLeftovers(const TrashFolders& trash, const QByteArray& trashDirectory) {
    if (!trash.whole()) return;
    const auto names = namesIn(trash.info.get());
    if (!names) return;
    const qint64 youngest = QDateTime::currentSecsSinceEpoch() - kLeftoverAgeSeconds;
    for (const QByteArray& file : *names) {
        if (!file.endsWith(kInfoSuffix)) continue;
        const QByteArray name = file.chopped(kInfoSuffix.size());
        struct stat st {};
        if (!isPlainName(name) || ::fstatat(trash.files.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 ||
            errno != ENOENT)
            continue;
        if (::fstatat(trash.info.get(), file.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode) ||
            st.st_mtim.tv_sec > youngest)
            continue;
        if (::unlinkat(trash.info.get(), file.constData(), 0) == 0)
            qDebug().noquote() << "removed trash info left without its item"
                               << QFile::decodeName(trashDirectory + "/info/" + file);
    }
}

}  // namespace

FreedesktopTrash::FreedesktopTrash(const Volumes& volumes, Inputs inputs)
    : volumes_(volumes), inputs_(std::move(inputs)) {}

QString FreedesktopTrash::homeTrash() const { return inputs_.homeTrash; }

QString FreedesktopTrash::volumeTrash(const QString& volumeRoot) const {
    const QByteArray root = QFile::encodeName(volumeRoot);
    const QByteArray shared = joined(root, ".Trash");
    struct stat st {};
    // Only a sticky shared folder keeps users out of each other's trash; a link could lead anywhere.
    if (::lstat(shared.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        return QFile::decodeName(shared + '/' + QByteArray::number(inputs_.user));
    return QFile::decodeName(joined(root, ".Trash-" + QByteArray::number(inputs_.user)));
}

qint64 FreedesktopTrash::itemCount(const QString& trashDirectory) const {
    const QByteArray trash = QFile::encodeName(trashDirectory);
    const auto folders = openTrashFolders(trash, isHomeTrash(trash), inputs_.user);
    if (!folders || !folders->files) return 0;
    sweepLeftovers(*folders, trash);
    const auto names = namesIn(folders->files.get());
    return names ? names->size() : 0;
}

bool FreedesktopTrash::isHomeTrash(const QByteArray& trashDirectory) const {
    return trashDirectory == QFile::encodeName(inputs_.homeTrash);
}

QByteArray FreedesktopTrash::baseOf(const QByteArray& trashDirectory) const {
    const QByteArray parent = parentOf(trashDirectory);
    if (isHomeTrash(trashDirectory)) return parent;
    if (parent.endsWith("/.Trash")) return parentOf(parent);
    return parent;
}

QByteArray FreedesktopTrash::homeWalkStart(const QByteArray& original) const {
    const auto clean = trashinfo::normalised(QFile::encodeName(inputs_.home), "/");
    if (!clean || *clean == "/") return "/";
    QByteArrayList homes{*clean};
    if (char* real = ::realpath(clean->constData(), nullptr)) {
        homes.append(QByteArray(real));
        std::free(real);
    }
    for (const QByteArray& home : homes)
        if (home != "/" && original.startsWith(home + '/')) return home;
    return "/";
}

std::optional<QByteArray> FreedesktopTrash::originalOf(const QByteArray& recorded,
                                                       const QByteArray& trashDirectory) const {
    // Only the home trash may send items anywhere; a volume's entries stay on the volume.
    if (recorded.startsWith('/') && !isHomeTrash(trashDirectory)) return std::nullopt;
    return trashinfo::normalised(recorded, baseOf(trashDirectory));
}

Result<QByteArray> FreedesktopTrash::moveToTrash(const QByteArray& path) {
    struct stat st {};
    if (path.isEmpty()) return std::unexpected(errnoError(ENOENT, path));
    if (::lstat(path.constData(), &st) != 0) return std::unexpected(errnoError(errno, path));
    const auto clean = trashinfo::normalised(path, QFile::encodeName(QDir::currentPath()));
    if (!clean) return std::unexpected(errnoError(EINVAL, path));
    const QByteArray name = clean->mid(clean->lastIndexOf('/') + 1);
    // The recorded path names the real folder the item lay in, so it can come back there.
    char* real = ::realpath(parentOf(*clean).constData(), nullptr);
    if (!real) return std::unexpected(errnoError(errno, path));
    const QByteArray original = joined(QByteArray(real), name);
    std::free(real);

    const QByteArray home = QFile::encodeName(inputs_.homeTrash);
    if (!makeParents(parentOf(home))) return std::unexpected(errnoError(errno, home));
    QByteArray trash = home;
    QByteArray recorded = original;
    const QString volume = volumes_.volumeRootContaining(QFile::decodeName(parentOf(original)));
    const QString homeVolume = volumes_.volumeRootContaining(QFile::decodeName(parentOf(home)));
    // A folder name that is not UTF-8 hides the volume from QStorageInfo; the device still tells.
    struct stat homeStat {};
    const bool besideHome = volume.isEmpty() || homeVolume.isEmpty()
                                ? ::stat(parentOf(home).constData(), &homeStat) == 0 && homeStat.st_dev == st.st_dev
                                : volume == homeVolume;
    if (!besideHome && volume.isEmpty()) return std::unexpected(errnoError(ENODEV, path));
    if (!besideHome) {
        const QByteArray root = QFile::encodeName(volume);
        trash = QFile::encodeName(volumeTrash(volume));
        const QByteArray prefix = root.endsWith('/') ? root : root + '/';
        if (original.startsWith(prefix)) recorded = original.mid(prefix.size());
    }
    if (auto made = ensureTrashFolder(trash, inputs_.user); !made) return std::unexpected(made.error());

    const auto folders = openTrashFolders(trash, trash == home, inputs_.user);
    if (!folders || !folders->whole()) return std::unexpected(errnoError(errorOf(folders), trash));
    const Fd& info = folders->info;
    const Fd& files = folders->files;
    const QByteArray contents =
        trashinfo::format(recorded, inputs_.now ? inputs_.now() : QDateTime::currentDateTime());
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const QByteArray candidate = candidateName(name, attempt);
        const QByteArray infoName = candidate + kInfoSuffix.toByteArray();
        // The info file is claimed first and exclusively: two trashing programs never share a name.
        Fd fd(::openat(info.get(), infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd && errno == EEXIST) continue;
        if (!fd) return std::unexpected(errnoError(errno, trash + "/info/" + infoName));
        struct stat taken {};
        if (::fstatat(files.get(), candidate.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
            ::unlinkat(info.get(), infoName.constData(), 0);  // files/ holds an orphan of that name
            continue;
        }
        const bool written = ::write(fd.get(), contents.constData(), contents.size()) == contents.size() &&
                             ::fsync(fd.get()) == 0;
        fd = Fd();
        if (!written || ::renameat2(AT_FDCWD, path.constData(), files.get(), candidate.constData(), RENAME_NOREPLACE) != 0) {
            const int code = written ? errno : EIO;
            ::unlinkat(info.get(), infoName.constData(), 0);
            return std::unexpected(errnoError(code, path));
        }
        return trash + "/files/" + candidate;
    }
    return std::unexpected(errnoError(EEXIST, path));
}

Result<QList<TrashEntry>> FreedesktopTrash::entries(const QString& trashDirectory) const {
    const QByteArray trash = QFile::encodeName(trashDirectory);
    const auto folders = openTrashFolders(trash, isHomeTrash(trash), inputs_.user);
    if (!folders || !folders->whole()) return QList<TrashEntry>{};
    sweepLeftovers(*folders, trash);
    auto names = namesIn(folders->info.get());
    if (!names) return std::unexpected(errnoError(errno, trash + "/info", kFileReadUnknown));
    std::sort(names->begin(), names->end());
    QList<TrashEntry> found;
    for (const QByteArray& file : *names) {
        if (!file.endsWith(kInfoSuffix)) continue;
        const QByteArray name = file.chopped(kInfoSuffix.size());
        const auto skip = [&](const char* why) {
            qDebug().noquote() << "skipping damaged trash entry" << QFile::decodeName(trash + "/info/" + file) << why;
        };
        struct stat st {};
        if (!isPlainName(name) || ::fstatat(folders->files.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            skip("(no item in files/)");
            continue;
        }
        const auto contents = readInfo(folders->info.get(), name);
        const auto parsed = contents ? trashinfo::parse(*contents) : std::nullopt;
        const auto original = parsed ? originalOf(parsed->path, trash) : std::nullopt;
        if (!original) {
            skip("(unreadable)");
            continue;
        }
        found.append({name, *original, parsed->deletionDate});
    }
    return found;
}

Result<QByteArray> FreedesktopTrash::restore(const QString& trashDirectory, const QByteArray& name) {
    const QByteArray trash = QFile::encodeName(trashDirectory);
    if (!isPlainName(name)) return std::unexpected(damaged(name, "not a name in the trash"));
    const bool home = isHomeTrash(trash);
    const auto folders = openTrashFolders(trash, home, inputs_.user);
    if (!folders || !folders->whole()) return std::unexpected(errnoError(errorOf(folders), trash));
    const auto contents = readInfo(folders->info.get(), name);
    if (!contents) return std::unexpected(contents.error());
    const auto parsed = trashinfo::parse(*contents);
    if (!parsed) return std::unexpected(damaged(name, "no [Trash Info] with a Path"));
    const auto original = originalOf(parsed->path, trash);
    if (!original) return std::unexpected(damaged(name, "its Path leaves the trash's volume"));

    struct stat st {};
    if (::fstatat(folders->files.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::unexpected(errnoError(errno, trash + "/files/" + name));
    // A volume's paths are walked from the volume's root. The home trash's are walked from the
    // user's home when they lie under it: the links above the home and the home itself are the
    // user's own (a linked /home is common); only links below it could be another's.
    const QByteArray start = home ? homeWalkStart(*original) : baseOf(trash);
    QByteArrayList parts = partsOf(*original);
    const qsizetype below = partsOf(start).size();
    if (parts.size() <= below) return std::unexpected(damaged(name, "its Path leaves the trash's volume"));
    const QByteArray leaf = parts.takeLast();
    Fd top(::open(start.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!top) return std::unexpected(errnoError(errno, start));
    const auto parent = walkFolders(std::move(top), parts.mid(below));
    if (!parent) return std::unexpected(errnoError(parent.error(), parentOf(*original)));
    // RENAME_NOREPLACE: whatever lies there is kept, not replaced.
    if (::renameat2(folders->files.get(), name.constData(), parent->get(), leaf.constData(), RENAME_NOREPLACE) != 0)
        return std::unexpected(errnoError(errno, *original));
    ::unlinkat(folders->info.get(), (name + kInfoSuffix.toByteArray()).constData(), 0);
    return *original;
}

Result<void> FreedesktopTrash::empty(const QString& trashDirectory) {
    const QByteArray trash = QFile::encodeName(trashDirectory);
    const auto folder = openTrashFolder(trash, isHomeTrash(trash), inputs_.user);
    if (!folder) return folder.error() == ENOENT ? Result<void>{} : std::unexpected(errnoError(folder.error(), trash));
    bool removed = true;
    for (const char* sub : {"files", "info"}) {
        const Fd inner = openDirectory(folder->get(), sub);
        if (!inner) {
            removed = removed && errno == ENOENT;
            continue;
        }
        const auto names = namesIn(inner.get());
        if (!names) {
            removed = false;
            continue;
        }
        for (const QByteArray& name : *names) removed = removeAt(inner.get(), name) && removed;
    }
    ::unlinkat(folder->get(), "directorysizes", 0);  // sizes of items that are gone
    if (!removed) return std::unexpected(errnoError(EACCES, trash));
    return {};
}

}  // namespace platform
