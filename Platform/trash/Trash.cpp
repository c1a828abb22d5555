#include "Platform/trash/Trash.h"

#include <QFile>

namespace platform {

Result<QByteArray> Trash::moveToTrash(const QString& path) { return moveToTrash(QFile::encodeName(path)); }

}  // namespace platform
