#include "Platform/files/FileErrors.h"

#include <cerrno>
#include <system_error>

namespace platform {

namespace {

QString describe(qint64 code) {
    switch (code) {
    case kFileNoSuchFile:
    case kFileReadNoSuchFile: return QStringLiteral("no such file");
    case kFileReadNoPermission:
    case kFileWriteNoPermission: return QStringLiteral("permission denied");
    case kFileWriteFileExists: return QStringLiteral("an item with the same name already exists");
    case kFileWriteOutOfSpace: return QStringLiteral("not enough space");
    case kFileReadTooLarge: return QStringLiteral("the file is too large");
    default: return QStringLiteral("the operation failed");
    }
}

Error fromErrno(int errorNumber, const QString& path, bool writing) {
    qint64 code = writing ? kFileWriteUnknown : kFileReadUnknown;
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR: code = writing ? kFileNoSuchFile : kFileReadNoSuchFile; break;
    case EACCES:
    case EPERM:
    case EROFS: code = writing ? kFileWriteNoPermission : kFileReadNoPermission; break;
    case EEXIST:
    case ENOTEMPTY: code = writing ? kFileWriteFileExists : kFileReadUnknown; break;
    case ENOSPC:
    case EDQUOT: code = writing ? kFileWriteOutOfSpace : kFileReadUnknown; break;
    case EFBIG: code = writing ? kFileWriteOutOfSpace : kFileReadTooLarge; break;
    default: break;
    }
    return cocoaFileError(code, path, QString::fromStdString(std::generic_category().message(errorNumber)));
}

}  // namespace

Error fileReadError(int errorNumber, const QString& path) { return fromErrno(errorNumber, path, false); }

Error fileWriteError(int errorNumber, const QString& path) { return fromErrno(errorNumber, path, true); }

Error cocoaFileError(qint64 code, const QString& path, const QString& reason) {
    const QString why = reason.isEmpty() ? describe(code) : reason;
    return {QString(kCocoaErrorDomain), code, QStringLiteral("“%1”: %2").arg(path, why)};
}

}  // namespace platform
