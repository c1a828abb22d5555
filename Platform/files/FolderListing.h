#pragma once

#include "Platform/core/Error.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

class FileSystem;

// One direct entry of a listed folder, with the keys folder views sort and show it by.
struct FolderEntry {
    QString path;         // bytes that are not UTF-8 kept (NativePath.h), so it names this entry
    QString name;         // the last path component, extension included, kept as the path is
    QString displayName;  // the name as shown: control characters (newlines, ...) as spaces, bytes
                          // that are not UTF-8 as U+FFFD
    bool valuesRead = false;  // false: the entry could not be examined and only its name is known
    QDateTime created;        // invalid when the file system gives none
    QDateTime modified;       // invalid when the file system gives none
    qint64 size = 0;          // regular files only; 0 for folders, packages and links
    QString mimeType;         // from the shared MIME database, by name
    QString kind;             // the MIME type's localized description
    bool isDirectory = false;     // the entry itself; a link to a folder is not one
    bool isRegularFile = false;
    bool isPackage = false;       // a folder shown as one item (an application bundle)
    bool isSymbolicLink = false;
    bool isHidden = false;        // a name beginning with a dot
};

// Lists folders through the file system, so a simulated failure reaches the listing as it would
// from disk. Stateless; callable from any thread.
class FolderListing {
public:
    struct Options {
        bool skipHidden = true;
    };

    explicit FolderListing(const FileSystem& files);

    // The direct entries in the order the file system lists them. A failure carries the file
    // system's code: 257 when reading is refused, another code when the folder is missing or
    // not a folder.
    [[nodiscard]] Result<std::vector<FolderEntry>> list(const QString& folder, Options options) const;
    [[nodiscard]] Result<std::vector<FolderEntry>> list(const QString& folder) const { return list(folder, Options{}); }
    // One entry's keys, read from disk.
    static FolderEntry entry(const QString& path);
    // Several entries' keys, in the order of `paths`, read through the file system (an entry it
    // cannot examine has only its name); kinds are looked up once per suffix.
    std::vector<FolderEntry> entries(const QStringList& paths) const;

private:
    const FileSystem& files_;
};

}  // namespace platform
