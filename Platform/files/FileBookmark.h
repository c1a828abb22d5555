#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

class FileSystem;

// A file bookmark as Linux can keep one: the file's device and inode with the path it had. It
// finds the file again only while that path still names the same device and inode; a file moved
// elsewhere is not searched for.
struct FileBookmark {
    quint64 device = 0;
    quint64 inode = 0;
    QString path;

    bool operator==(const FileBookmark&) const = default;

    // Nothing when nothing can be read at `path` (missing, no permission).
    static std::optional<FileBookmark> make(const FileSystem& fs, const QString& path);
    // "vmbookmark1", device, inode and path on lines of their own, UTF-8.
    QByteArray data() const;
    // Nothing for bytes not written by data().
    static std::optional<FileBookmark> fromData(const QByteArray& data);
    // The path while it still names the bookmarked file, else nothing.
    std::optional<QString> resolve(const FileSystem& fs) const;
};

}  // namespace platform
