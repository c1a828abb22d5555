#pragma once

#include "Platform/core/Error.h"

#include <QString>

namespace platform {

class FileSystem;

// Copies the file, folder or link at `from` to `to`, which must be free: the copy is written
// under a temporary name beside `to` (the name atomicWriteTemporaryName gives) and renamed into
// place without replacing anything once it is whole. Whatever stops it early, a kill included,
// never leaves a part under `to`; a kill can leave the temporary behind.
[[nodiscard]] Result<void> copyIntoPlace(FileSystem& files, const QString& from, const QString& to);

}  // namespace platform
