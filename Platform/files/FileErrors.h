#pragma once

#include "Platform/core/Error.h"

#include <QString>

namespace platform {

// Cocoa file errors from a system error number. A missing file or a refused access gives a
// different code when reading than when writing, as the system's file manager reports them.
Error fileReadError(int errorNumber, const QString& path);
Error fileWriteError(int errorNumber, const QString& path);
// A Cocoa file error with the given code (an injected failure, a size limit, ...).
Error cocoaFileError(qint64 code, const QString& path, const QString& reason = {});

}  // namespace platform
