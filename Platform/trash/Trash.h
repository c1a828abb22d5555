#pragma once

#include "Platform/core/Error.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace platform {

// One item in a trash folder: files/<name> with its info/<name>.trashinfo.
struct TrashEntry {
    QByteArray name;          // native bytes; any byte but '/' and NUL
    QByteArray originalPath;  // absolute and normalised, native bytes
    QDateTime deletionDate;   // local time; invalid when the entry gave none
    bool operator==(const TrashEntry&) const = default;
};

// The user's freedesktop trash folders. Paths given as QString are converted with
// QFile::encodeName; the byte forms reach names that are not valid UTF-8.
class Trash {
public:
    virtual ~Trash() = default;
    // $XDG_DATA_HOME/Trash; not created here.
    virtual QString homeTrash() const = 0;
    // The user's trash folder on the volume mounted at `volumeRoot`: $root/.Trash/$uid when
    // $root/.Trash is a sticky folder and no symbolic link, else $root/.Trash-$uid. Not created.
    virtual QString volumeTrash(const QString& volumeRoot) const = 0;
    // The items of a trash folder, by listing its files/ folder; 0 when it is missing, or when a
    // volume's trash folder is a symbolic link or not the user's own. Reading a trash folder,
    // here and in entries(), removes the info files left without their item a while ago.
    virtual qint64 itemCount(const QString& trashDirectory) const = 0;
    // Moves a file, folder or symbolic link (never what it points to) into the trash of its
    // volume; returns the path it now has inside files/.
    [[nodiscard]] virtual Result<QByteArray> moveToTrash(const QByteArray& path) = 0;
    // The entries that can be restored; damaged ones are skipped with a debug-log line. Only the
    // home trash may hold absolute paths; a volume's entries are relative to its root.
    [[nodiscard]] virtual Result<QList<TrashEntry>> entries(const QString& trashDirectory) const = 0;
    // Moves an entry back to its original path; refuses to replace anything there, to leave
    // the volume a relative path names and to follow a symbolic link on the way (missing
    // folders are made). Returns the restored path.
    [[nodiscard]] virtual Result<QByteArray> restore(const QString& trashDirectory, const QByteArray& name) = 0;
    // Removes everything in files/ and info/ without following symbolic links; a volume's
    // trash folder that is a link or another user's is refused.
    [[nodiscard]] virtual Result<void> empty(const QString& trashDirectory) = 0;
};

}  // namespace platform
