#include "Platform/files/RealFileSystem.h"

#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/CopyIntoPlace.h"
#include "Platform/files/FileErrors.h"
#include "Platform/files/NativePath.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <climits>
#include <cstdio>
#include <expected>
#include <memory>
#include <optional>
#include <utility>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kDefaultFileMode = 0666;    // narrowed by the umask
constexpr mode_t kDefaultFolderMode = 0777;  // narrowed by the umask
constexpr int kTemporaryNameAttempts = 16;
constexpr size_t kCopyChunk = 1 << 16;

QByteArray native(const QString& path) { return nativePath(path); }

std::unexpected<Error> readFailure(const QString& path, int err = errno) {
    return std::unexpected(fileReadError(err, path));
}

std::unexpected<Error> writeFailure(const QString& path, int err = errno) {
    return std::unexpected(fileWriteError(err, path));
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // close() reports write-back failures, so callers that wrote check it.
    int close() {
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int openAtRetrying(int parent, const char* name, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::openat(parent, name, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// 0, or the errno of the failed write.
int writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= size_t(n);
    }
    return 0;
}

QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxSymbolicLinkHops = 40;

// The file `path` names once the symbolic links of its last component are followed (the file
// need not exist yet); an errno when a link cannot be read or the links loop.
std::expected<QString, int> followLinks(const QString& path) {
    QString current = path;
    for (int hop = 0; hop <= kMaxSymbolicLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(native(current).constData(), &st) != 0) {
            if (errno == ENOENT) return current;
            return std::unexpected(errno);
        }
        if (!S_ISLNK(st.st_mode)) return current;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(native(current).constData(), target.data(), size_t(target.size()));
        if (n < 0) return std::unexpected(errno);
        if (n >= target.size()) return std::unexpected(ENAMETOOLONG);
        target.truncate(n);
        const QString next = pathFromNative(target);
        current = next.startsWith(u'/') ? next : parentOf(current) + u'/' + next;
    }
    return std::unexpected(ELOOP);
}

QDateTime toDate(const statx_timestamp& t) {
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000, Qt::UTC);
}

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Lists a folder's entries (without "." and ".."), or returns errno.
std::expected<QStringList, int> entriesOf(DIR* dir) {
    QStringList names;
    for (;;) {
        errno = 0;
        const dirent* e = readdir(dir);
        if (!e) {
            if (errno != 0) return std::unexpected(errno);
            break;
        }
        if (!isDotOrDotDot(e->d_name)) names.append(pathFromNative(e->d_name));
    }
    return names;
}

// Opens the folder `name` in `parent` (AT_FDCWD: a path) for listing, without following a last
// link when `flags` hold O_NOFOLLOW; an errno otherwise.
std::expected<DirHandle, int> openFolderAt(int parent, const QByteArray& name, int flags = 0) {
    const int fd = openAtRetrying(parent, name.constData(), O_RDONLY | O_DIRECTORY | flags);
    if (fd < 0) return std::unexpected(errno);
    DirHandle dir(fdopendir(fd));
    if (!dir) {
        const int err = errno;
        ::close(fd);
        return std::unexpected(err);
    }
    return dir;
}

// Removes `name` in the folder `parent`, and its contents when it is a folder. Nothing is opened
// through a symbolic link, so a link inside the tree is removed, never what it points to.
Result<void> removeAt(int parent, const QByteArray& name, const QString& shownPath) {
    struct stat st {};
    if (::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return writeFailure(shownPath);
    if (S_ISDIR(st.st_mode)) {
        std::expected<DirHandle, int> opened = openFolderAt(parent, name, O_NOFOLLOW);
        if (!opened) return writeFailure(shownPath, opened.error());
        DirHandle dir = std::move(*opened);
        const auto entries = entriesOf(dir.get());
        if (!entries) return writeFailure(shownPath, entries.error());
        for (const QString& entry : *entries) {
            auto removed = removeAt(::dirfd(dir.get()), native(entry), shownPath + u'/' + entry);
            if (!removed) return removed;
        }
        dir.reset();
        if (::unlinkat(parent, name.constData(), AT_REMOVEDIR) != 0) return writeFailure(shownPath);
        return {};
    }
    if (::unlinkat(parent, name.constData(), 0) != 0) return writeFailure(shownPath);
    return {};
}

using SyncCall = RealFileSystem::SyncCall;

int syncRetrying(const SyncCall& sync, int fd) {
    int r;
    do r = sync(fd);
    while (r < 0 && errno == EINTR);
    return r;
}

// Makes the entries of a folder durable: what was created, renamed or linked in it.
int syncFolder(const SyncCall& sync, const QString& path) {
    const FileDescriptor dir(openRetrying(native(path).constData(), O_RDONLY | O_DIRECTORY));
    if (!dir.valid() || syncRetrying(sync, dir.get()) != 0) return errno;
    return 0;
}

// Renames without replacing what is at `to`.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without no-replace renames: check, then rename.
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0) return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Writes the regular file at `from` into the open, empty `out` with `from`'s mode and forces it
// onto the disk.
Result<void> fillFile(const QString& from, int out, const QString& to, mode_t mode, const SyncCall& sync) {
    FileDescriptor in(openRetrying(native(from).constData(), O_RDONLY | O_NOFOLLOW));
    if (!in.valid()) return readFailure(from);
    QByteArray buffer(qsizetype(kCopyChunk), Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer.data(), kCopyChunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return readFailure(from);
        }
        if (n == 0) break;
        if (const int err = writeAll(out, buffer.constData(), size_t(n))) return writeFailure(to, err);
    }
    // The umask narrowed the mode at creation; the copy keeps the original's.
    if (::fchmod(out, mode & 07777) != 0) return writeFailure(to);
    if (syncRetrying(sync, out) != 0) return writeFailure(to);
    return {};
}

Result<void> copyTree(const QString& from, const QString& to, const SyncCall& sync);

// Copies the entries of the folder `from` into the open, empty folder `out` at `to`, gives it
// `from`'s mode and forces it onto the disk after everything in it.
Result<void> fillFolder(const QString& from, int out, const QString& to, mode_t mode, const SyncCall& sync) {
    const std::expected<DirHandle, int> dir = openFolderAt(AT_FDCWD, native(from), O_NOFOLLOW);
    if (!dir) return readFailure(from, dir.error());
    const auto entries = entriesOf(dir->get());
    if (!entries) return readFailure(from, entries.error());
    for (const QString& entry : *entries) {
        auto copied = copyTree(from + u'/' + entry, to + u'/' + entry, sync);
        if (!copied) return copied;
    }
    if (::fchmod(out, mode & 07777) != 0) return writeFailure(to);
    if (syncRetrying(sync, out) != 0) return writeFailure(to);
    return {};
}

// Copies files, folders (recursively) and symbolic links (as links), each file and folder forced
// onto the disk. `to` must not exist.
Result<void> copyTree(const QString& from, const QString& to, const SyncCall& sync) {
    struct stat st {};
    if (::lstat(native(from).constData(), &st) != 0) return readFailure(from);
    if (S_ISLNK(st.st_mode)) {
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(native(from).constData(), target.data(), size_t(target.size()));
        if (n < 0) return readFailure(from);
        target.truncate(n);
        if (::symlink(target.constData(), native(to).constData()) != 0) return writeFailure(to);
        return {};
    }
    if (S_ISREG(st.st_mode)) {
        FileDescriptor out(openRetrying(native(to).constData(), O_WRONLY | O_CREAT | O_EXCL, st.st_mode & 07777));
        if (!out.valid()) return writeFailure(to);
        if (auto filled = fillFile(from, out.get(), to, st.st_mode, sync); !filled) return filled;
        if (out.close() != 0) return writeFailure(to);
        return {};
    }
    if (!S_ISDIR(st.st_mode)) return std::unexpected(cocoaFileError(kFileWriteUnknown, from,
                                                                    QStringLiteral("not a file, folder or link")));
    if (::mkdir(native(to).constData(), 0700) != 0) return writeFailure(to);
    const FileDescriptor out(openRetrying(native(to).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    if (!out.valid()) return writeFailure(to);
    return fillFolder(from, out.get(), to, st.st_mode, sync);
}

// A temporary beside a file or folder being written, held by a lock on it for as long as the
// writer lives: the kernel drops the lock when the writer ends, a kill included, so an unlocked
// temporary is one nobody will finish.
struct HeldTemporary {
    QString path;
    FileDescriptor lock;  // open on the temporary itself
};

// Creates and locks a fresh temporary for `name` in `folder`: an empty folder, or an empty file
// open for writing.
std::expected<HeldTemporary, int> holdTemporary(const QString& folder, const QString& name, bool isFolder) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const QString path = folder + u'/' + atomicWriteTemporaryName(name, QRandomGenerator::global()->generate64());
        const QByteArray where = native(path);
        FileDescriptor fd;
        if (isFolder) {
            if (::mkdir(where.constData(), 0700) != 0) {
                if (errno == EEXIST) continue;
                return std::unexpected(errno);
            }
            fd = FileDescriptor(openRetrying(where.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
        } else {
            fd = FileDescriptor(openRetrying(where.constData(), O_WRONLY | O_CREAT | O_EXCL, kDefaultFileMode));
            if (!fd.valid() && errno == EEXIST) continue;
        }
        if (!fd.valid()) return std::unexpected(errno);
        int locked;
        do locked = ::flock(fd.get(), LOCK_EX);
        while (locked != 0 && errno == EINTR);
        // Between its creation and the lock, another writer's clean-up may have taken it as a
        // leftover; it is then gone, and another name is tried.
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) return std::unexpected(errno);
        if (st.st_nlink == 0) continue;
        // Where the file system has no locks the temporary is written all the same; only the
        // clean-up of a killed writer's leftover then never happens there.
        return HeldTemporary{path, std::move(fd)};
    }
    return std::unexpected(EEXIST);
}

// Removes from `folder` the temporaries whose writers are gone, killed before they finished;
// one still being written is locked and stays, and so does anything it cannot lock.
void removeAbandonedTemporaries(const QString& folder) {
    const std::expected<DirHandle, int> dir = openFolderAt(AT_FDCWD, native(folder));
    if (!dir) return;
    const int fd = ::dirfd(dir->get());
    const auto entries = entriesOf(dir->get());
    if (!entries) return;
    for (const QString& entry : *entries) {
        if (!atomicWriteTarget(entry)) continue;
        const QByteArray name = native(entry);
        struct stat st {};
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
        const FileDescriptor held(openAtRetrying(fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
        if (!held.valid() || ::flock(held.get(), LOCK_EX | LOCK_NB) != 0) continue;
        (void)removeAt(fd, name, folder + u'/' + entry);
    }
}

// A file system that cannot make an unnamed file in a folder says so with one of these.
bool refusesUnnamedFiles(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL; }

// Copies the regular file `from` to the free name `to` as an unnamed file in its folder, linked
// in once it is whole and on the disk, so a kill before that leaves nothing. Nothing when the
// file system makes no unnamed files.
std::optional<Result<void>> copyFileUnnamed(const QString& from, const QString& to, mode_t mode, const SyncCall& sync) {
    const FileDescriptor out(openRetrying(native(parentOf(to)).constData(), O_TMPFILE | O_WRONLY, mode & 07777));
    if (!out.valid()) {
        if (refusesUnnamedFiles(errno)) return std::nullopt;
        return Result<void>(writeFailure(to));
    }
    if (Result<void> filled = fillFile(from, out.get(), to, mode, sync); !filled) return filled;
    const QByteArray self = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(out.get());
    // A link never replaces: something that took the name meanwhile stays.
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(to).constData(), AT_SYMLINK_FOLLOW) != 0)
        return Result<void>(writeFailure(to));
    return Result<void>{};
}

// Copies `from` to the free name `to` under a held temporary beside it, renamed into place once
// it is whole and on the disk; whatever stops it, the temporary goes or, after a kill, is left for
// the next copy into the folder to remove.
Result<void> copyThroughTemporary(const QString& from, const QString& to, const struct stat& st, const SyncCall& sync) {
    const bool isFolder = S_ISDIR(st.st_mode);
    auto held = holdTemporary(parentOf(to), nameOf(to), isFolder);
    if (!held) return writeFailure(to, held.error());
    const QByteArray temporary = native(held->path);
    Result<void> copied = isFolder ? fillFolder(from, held->lock.get(), held->path, st.st_mode, sync)
                                   : fillFile(from, held->lock.get(), held->path, st.st_mode, sync);
    if (copied) {
        if (const int err = renameNoReplace(temporary, native(to))) copied = writeFailure(to, err);
    }
    if (!copied) (void)removeAt(AT_FDCWD, temporary, held->path);
    return copied;
}

class PosixAppendFile final : public AppendFile {
public:
    PosixAppendFile(FileDescriptor fd, QString path, SyncCall sync)
        : fd_(std::move(fd)), path_(std::move(path)), sync_(std::move(sync)) {}

    Result<void> write(const QByteArray& data) override {
        if (!fd_.valid()) return writeFailure(path_, EBADF);
        if (const int err = writeAll(fd_.get(), data.constData(), size_t(data.size()))) return writeFailure(path_, err);
        return {};
    }
    Result<void> synchronize() override {
        if (!fd_.valid()) return writeFailure(path_, EBADF);
        if (syncRetrying(sync_, fd_.get()) != 0) return writeFailure(path_);
        return {};
    }
    void close() override { fd_.reset(); }

private:
    FileDescriptor fd_;
    QString path_;
    SyncCall sync_;
};

}  // namespace

RealFileSystem::RealFileSystem() : RealFileSystem(::fsync) {}

RealFileSystem::RealFileSystem(SyncCall sync) : sync_(std::move(sync)) {}

bool RealFileSystem::exists(const QString& path) const {
    struct stat st {};
    return ::stat(native(path).constData(), &st) == 0;
}

std::optional<bool> RealFileSystem::isDirectory(const QString& path) const {
    struct stat st {};
    if (::stat(native(path).constData(), &st) != 0) return std::nullopt;
    return S_ISDIR(st.st_mode);
}

Result<QStringList> RealFileSystem::list(const QString& path) const {
    DirHandle dir(::opendir(native(path).constData()));
    if (!dir) return readFailure(path);
    auto entries = entriesOf(dir.get());
    if (!entries) return readFailure(path, entries.error());
    entries->sort();
    return *entries;
}

Result<qint64> RealFileSystem::directoryEntryCount(const QString& path) const {
    DirHandle dir(::opendir(native(path).constData()));
    if (!dir) return readFailure(path);
    const auto entries = entriesOf(dir.get());
    if (!entries) return readFailure(path, entries.error());
    return qint64(entries->size());
}

Result<void> RealFileSystem::createDirectory(const QString& requested, std::optional<unsigned> permissions) {
    QString path = requested;
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    if (path.isEmpty()) return writeFailure(requested, ENOENT);
    // Each missing ancestor in turn, then the folder itself; an existing folder is fine.
    qsizetype from = path.startsWith(u'/') ? 1 : 0;
    for (;;) {
        const qsizetype slash = path.indexOf(u'/', from);
        const bool last = slash < 0;
        const QString prefix = last ? path : path.left(slash);
        from = slash + 1;
        if (!prefix.isEmpty() && !prefix.endsWith(u'/')) {
            const mode_t mode = last && permissions ? mode_t(*permissions & 07777) : kDefaultFolderMode;
            if (::mkdir(native(prefix).constData(), mode) == 0) {
                if (last && permissions && ::chmod(native(prefix).constData(), mode) != 0) return writeFailure(path);
            } else {
                const int err = errno;
                struct stat st {};
                if (err != EEXIST) return writeFailure(path, err);
                if (::stat(native(prefix).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                    return writeFailure(path, EEXIST);
            }
        }
        if (last || from >= path.size()) break;
    }
    return {};
}

Result<void> RealFileSystem::remove(const QString& path) {
    return removeAt(AT_FDCWD, native(path), path);
}

Result<void> RealFileSystem::move(const QString& from, const QString& to) {
    const QByteArray src = native(from), dst = native(to);
    const int err = renameNoReplace(src, dst);
    if (err == 0) return {};
    if (err != EXDEV) return writeFailure(err == EEXIST || err == ENOTEMPTY ? to : from, err);
    // Across file systems: copy into place whole and on the disk, then remove the original.
    if (auto copied = copyIntoPlace(*this, from, to); !copied) return copied;
    return remove(from);
}

Result<void> RealFileSystem::copy(const QString& from, const QString& to) {
    struct stat st {};
    if (::lstat(native(to).constData(), &st) == 0) return writeFailure(to, EEXIST);
    if (::lstat(native(from).constData(), &st) != 0) return readFailure(from);
    const QString folder = parentOf(to);
    removeAbandonedTemporaries(folder);
    Result<void> copied;
    if (S_ISREG(st.st_mode)) {
        if (std::optional<Result<void>> unnamed = copyFileUnnamed(from, to, st.st_mode, sync_)) copied = *unnamed;
        else copied = copyThroughTemporary(from, to, st, sync_);
    } else if (S_ISDIR(st.st_mode)) {
        copied = copyThroughTemporary(from, to, st, sync_);
    } else {
        // A link is made whole in one call.
        copied = copyTree(from, to, sync_);
    }
    if (!copied) return copied;
    // The new name itself on the disk, before anyone deletes the original; a copy that cannot
    // be made durable is no copy.
    if (const int err = syncFolder(sync_, folder)) {
        (void)removeAt(AT_FDCWD, native(to), to);
        return writeFailure(to, err);
    }
    return {};
}

namespace {
Result<QByteArray> readOpened(int descriptor, const struct stat& st, const QString& path, qint64 maxBytes);
}

Result<QByteArray> RealFileSystem::read(const QString& path, qint64 maxBytes) const {
    FileDescriptor fd(openRetrying(native(path).constData(), O_RDONLY));
    if (!fd.valid()) return readFailure(path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return readFailure(path);
    if (S_ISDIR(st.st_mode)) return readFailure(path, EISDIR);
    return readOpened(fd.get(), st, path, maxBytes);
}

Result<QByteArray> RealFileSystem::readRegularFile(const QString& path, qint64 maxBytes) const {
    // Non-blocking, so that opening a FIFO does not wait for a writer; the type is then taken
    // from the open descriptor, never from a second look-up of the path.
    FileDescriptor fd(openRetrying(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return readFailure(path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return readFailure(path);
    if (S_ISDIR(st.st_mode)) return readFailure(path, EISDIR);
    if (!S_ISREG(st.st_mode)) return readFailure(path, EINVAL);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return readFailure(path);
    return readOpened(fd.get(), st, path, maxBytes);
}

namespace {

Result<QByteArray> readOpened(int descriptor, const struct stat& st, const QString& path, qint64 maxBytes) {
    if (maxBytes >= 0 && st.st_size > maxBytes) return readFailure(path, EFBIG);
    QByteArray data;
    if (st.st_size > 0) data.reserve(qsizetype(st.st_size));
    QByteArray buffer(qsizetype(kCopyChunk), Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer.data(), kCopyChunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return readFailure(path);
        }
        if (n == 0) break;
        // The size can change while reading (a growing file, or one in /proc).
        if (maxBytes >= 0 && data.size() + n > maxBytes) return readFailure(path, EFBIG);
        data.append(buffer.constData(), n);
    }
    return data;
}

}  // namespace

Result<void> RealFileSystem::createFile(const QString& path, const QByteArray& data) {
    FileDescriptor fd(openRetrying(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, kDefaultFileMode));
    if (!fd.valid()) return writeFailure(path);
    if (const int err = writeAll(fd.get(), data.constData(), size_t(data.size()))) return writeFailure(path, err);
    if (fd.close() != 0) return writeFailure(path);
    return {};
}

Result<void> RealFileSystem::writeAtomically(const QString& path, const QByteArray& data) {
    if (nameOf(path).isEmpty()) return writeFailure(path, EISDIR);
    // A settings file kept elsewhere behind a link stays the user's file: its target is
    // replaced, and the link is kept.
    const std::expected<QString, int> resolved = followLinks(path);
    if (!resolved) return writeFailure(path, resolved.error());
    const QString& file = *resolved;
    const QString folder = parentOf(file);
    const QString name = nameOf(file);
    if (name.isEmpty()) return writeFailure(path, EISDIR);

    // The temporary file is in the same folder, so the rename never crosses file systems.
    auto held = holdTemporary(folder, name, false);
    if (!held) return writeFailure(path, held.error());
    FileDescriptor& fd = held->lock;
    const QString& temporary = held->path;

    auto fail = [&](int err) {
        ::unlink(native(temporary).constData());
        fd.reset();
        return writeFailure(path, err);
    };
    // A replaced file keeps its permissions: a private file stays private.
    struct stat old {};
    if (::lstat(native(file).constData(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        return fail(errno);
    if (const int err = writeAll(fd.get(), data.constData(), size_t(data.size()))) return fail(err);
    if (syncRetrying(sync_, fd.get()) != 0) return fail(errno);
    // Renamed while still held, so no clean-up takes it for a leftover.
    if (::rename(native(temporary).constData(), native(file).constData()) != 0) return fail(errno);
    // Makes the rename itself durable; the data is already safe, so a failure here is not reported.
    (void)syncFolder(sync_, folder);
    return {};
}

Result<std::unique_ptr<AppendFile>> RealFileSystem::openForAppend(const QString& path) {
    FileDescriptor fd(openRetrying(native(path).constData(), O_WRONLY | O_APPEND));
    if (!fd.valid()) return writeFailure(path);
    return std::make_unique<PosixAppendFile>(std::move(fd), path, sync_);
}

Result<void> RealFileSystem::createSymbolicLink(const QString& path, const QString& target) {
    if (::symlink(native(target).constData(), native(path).constData()) != 0) return writeFailure(path);
    return {};
}

Result<QString> RealFileSystem::destinationOfSymbolicLink(const QString& path) const {
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(native(path).constData(), target.data(), size_t(target.size()));
        if (n < 0) return readFailure(path);
        if (n < target.size()) {
            target.truncate(n);
            return pathFromNative(target);
        }
        target.resize(target.size() * 2);
    }
}

Result<FileAttributes> RealFileSystem::attributes(const QString& path) const {
    struct statx stx {};
    if (::statx(AT_FDCWD, native(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0)
        return readFailure(path);
    FileAttributes a;
    a.size = qint64(stx.stx_size);
    a.modified = toDate(stx.stx_mtime);
    // Not every file system records a birth time; the modification date is the closest stand-in.
    a.created = (stx.stx_mask & STATX_BTIME) ? toDate(stx.stx_btime) : a.modified;
    a.isDirectory = S_ISDIR(stx.stx_mode);
    a.isRegularFile = S_ISREG(stx.stx_mode);
    a.isSymbolicLink = S_ISLNK(stx.stx_mode);
    a.permissions = stx.stx_mode & 07777;
    a.isOwnedByCurrentUser = stx.stx_uid == ::geteuid();
    a.device = quint64(::makedev(stx.stx_dev_major, stx.stx_dev_minor));
    a.inode = quint64(stx.stx_ino);
    return a;
}

Result<void> RealFileSystem::setPermissions(const QString& path, unsigned permissions) {
    if (::chmod(native(path).constData(), mode_t(permissions & 07777)) != 0) return writeFailure(path);
    return {};
}

Result<QString> RealFileSystem::resolvedPath(const QString& path) const {
    // The kernel names an opened file by its resolved path in one walk; realpath() would read
    // every component of the path as a possible link.
    const FileDescriptor fd(::open(native(path).constData(), O_PATH | O_CLOEXEC));
    if (!fd.valid()) return readFailure(path);
    if (auto named = destinationOfSymbolicLink(QStringLiteral("/proc/self/fd/%1").arg(fd.get()))) {
        if (named->startsWith(u'/')) return *named;
    }
    // Without /proc, the component by component way.
    char resolved[PATH_MAX];
    if (!::realpath(native(path).constData(), resolved)) return readFailure(path);
    return pathFromNative(resolved);
}

Result<qint64> RealFileSystem::availableSpace(const QString& path) const {
    struct statvfs st {};
    if (::statvfs(native(path).constData(), &st) != 0) return readFailure(path);
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

}  // namespace platform
