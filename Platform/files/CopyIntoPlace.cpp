#include "Platform/files/CopyIntoPlace.h"

#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/FileErrors.h"
#include "Platform/files/FileSystem.h"

#include <QRandomGenerator>

#include <cerrno>

namespace platform {

Result<void> copyIntoPlace(FileSystem& files, const QString& from, const QString& to) {
    const qsizetype slash = to.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : to.left(slash);
    const QString name = to.mid(slash + 1);
    if (name.isEmpty()) return std::unexpected(fileWriteError(EISDIR, to));
    // A taken name fails before anything is copied; a dangling link takes it too.
    if (files.attributes(to)) return std::unexpected(fileWriteError(EEXIST, to));
    // Beside the destination, so the rename into place stays on one file system.
    const QString temporary =
        folder + u'/' + atomicWriteTemporaryName(name, QRandomGenerator::global()->generate64());
    if (Result<void> copied = files.copy(from, temporary); !copied) {
        (void)files.remove(temporary);
        return copied;
    }
    // The move never replaces: something that took the name meanwhile stays.
    if (Result<void> moved = files.move(temporary, to); !moved) {
        (void)files.remove(temporary);
        return moved;
    }
    return {};
}

}  // namespace platform
