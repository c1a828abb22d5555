#pragma once

#include "Platform/core/Error.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform {

struct FileAttributes {
    qint64 size = 0;
    QDateTime created;
    QDateTime modified;
    bool isDirectory = false;
    bool isRegularFile = false;
    bool isSymbolicLink = false;
    unsigned permissions = 0;  // POSIX mode bits
    bool isOwnedByCurrentUser = false;  // its owner is the effective user of this process
    // What the file is rather than where: kept across renames and moves within one file system.
    quint64 device = 0;
    quint64 inode = 0;
};

// An open file that writes at its end.
class AppendFile {
public:
    virtual ~AppendFile() = default;
    [[nodiscard]] virtual Result<void> write(const QByteArray& data) = 0;
    [[nodiscard]] virtual Result<void> synchronize() = 0;  // forces written data to disk
    virtual void close() = 0;
};

// Real files; failures carry Cocoa error codes (257: no permission, 260: no such file, ...).
// The simulator's variant injects failures per path, since tests run as root. Paths and listed
// names keep bytes that are not UTF-8 as NativePath.h writes them.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool exists(const QString& path) const = 0;
    // Empty when nothing exists at `path`.
    virtual std::optional<bool> isDirectory(const QString& path) const = 0;
    // Entry names, sorted, without "." and "..".
    [[nodiscard]] virtual Result<QStringList> list(const QString& path) const = 0;
    [[nodiscard]] virtual Result<qint64> directoryEntryCount(const QString& path) const = 0;
    // Creates intermediate folders; `permissions` (POSIX bits) applies to the last one.
    [[nodiscard]] virtual Result<void> createDirectory(const QString& path, std::optional<unsigned> permissions = {}) = 0;
    // Removes a file, a symbolic link or a whole folder.
    [[nodiscard]] virtual Result<void> remove(const QString& path) = 0;
    [[nodiscard]] virtual Result<void> move(const QString& from, const QString& to) = 0;
    // Copies a file, a folder with everything in it, or a link (as a link) to `to`, which must be
    // free: the copy appears there whole and on the disk, or not at all, and never replaces
    // anything. Whatever stops it early, a kill included, leaves no part under `to`; a temporary
    // that a kill leaves beside it goes with the next copy into that folder.
    [[nodiscard]] virtual Result<void> copy(const QString& from, const QString& to) = 0;
    // Refuses files larger than `maxBytes` when it is not negative.
    [[nodiscard]] virtual Result<QByteArray> read(const QString& path, qint64 maxBytes = -1) const = 0;
    // As read, for paths that come from outside: only a regular file (a symbolic link to one
    // counts) no larger than `maxBytes`. A FIFO, a device or a socket is refused without waiting
    // for a writer.
    [[nodiscard]] virtual Result<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) const = 0;
    // Creates or truncates the file and writes `data` in place.
    [[nodiscard]] virtual Result<void> createFile(const QString& path, const QByteArray& data = {}) = 0;
    // Writes a temporary file beside `path`, then renames it over: readers see the old file or
    // the new one whole, never a part. When `path` is a symbolic link, the file it leads to is
    // replaced and the link kept.
    [[nodiscard]] virtual Result<void> writeAtomically(const QString& path, const QByteArray& data) = 0;
    // Opens an existing file for writing at its end.
    [[nodiscard]] virtual Result<std::unique_ptr<AppendFile>> openForAppend(const QString& path) = 0;
    [[nodiscard]] virtual Result<void> createSymbolicLink(const QString& path, const QString& target) = 0;
    [[nodiscard]] virtual Result<QString> destinationOfSymbolicLink(const QString& path) const = 0;
    // The absolute path of what `path` names, with every symbolic link along it resolved; fails
    // when nothing is there.
    [[nodiscard]] virtual Result<QString> resolvedPath(const QString& path) const = 0;
    // Of the entry itself; a symbolic link is not followed.
    [[nodiscard]] virtual Result<FileAttributes> attributes(const QString& path) const = 0;
    [[nodiscard]] virtual Result<void> setPermissions(const QString& path, unsigned permissions) = 0;
    // The bytes an unprivileged writer may still put on the volume holding `path`.
    [[nodiscard]] virtual Result<qint64> availableSpace(const QString& path) const = 0;
};

}  // namespace platform
