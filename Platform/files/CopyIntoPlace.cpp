#include "Platform/files/CopyIntoPlace.h"

#include "Platform/files/FileErrors.h"
#include "Platform/files/FileSystem.h"

#include <cerrno>

namespace platform {

Result<void> copyIntoPlace(FileSystem& files, const QString& from, const QString& to) {
    if (to.mid(to.lastIndexOf(u'/') + 1).isEmpty()) return std::unexpected(fileWriteError(EISDIR, to));
    // A taken name fails before anything is copied; a dangling link takes it too.
    if (files.attributes(to)) return std::unexpected(fileWriteError(EEXIST, to));
    return files.copy(from, to);
}

}  // namespace platform
