#pragma once

#include "Platform/core/Error.h"

#include <QString>

namespace platform {

class FileSystem;

// Copies the file, folder or link at `from` to `to`, which must be free, through
// FileSystem::copy: the copy appears under `to` whole and on the disk, or not at all, and never
// replaces anything. A taken name fails before anything is copied.
[[nodiscard]] Result<void> copyIntoPlace(FileSystem& files, const QString& from, const QString& to);

}  // namespace platform
