#include "Platform/trash/Trash.h"

#include "Platform/files/NativePath.h"

namespace platform {

Result<QByteArray> Trash::moveToTrash(const QString& path) { return moveToTrash(nativePath(path)); }

}  // namespace platform
