#include "VaroMint_Pro/folders/TrashLocations.h"

#include "Platform/core/Platform.h"
#include "Platform/trash/Trash.h"
#include "Platform/trash/Volumes.h"

namespace varomint {

namespace {

bool holdsTrash(const platform::Volume& volume) {
    return !volume.isHidden && !volume.isRootFileSystem && !volume.isReadOnly && volume.isLocal;
}

// Only the direct entries of files/ are counted, so only they are watched: a watch of the
// whole trash would take one kernel watch for every folder inside every trashed item.
QString watchPathOf(const QString& trash) { return trash + QStringLiteral("/files"); }

}  // namespace

QList<TrashFolder> userTrashFolders(platform::Platform& platform) {
    platform::Trash& trash = platform.trash();
    const QString home = trash.homeTrash();
    QList<TrashFolder> folders{{home, watchPathOf(home)}};
    for (const platform::Volume& volume : platform.volumes().mountedVolumes()) {
        if (!holdsTrash(volume)) continue;
        const QString path = trash.volumeTrash(volume.root);
        if (path.isEmpty() || path == home) continue;
        folders.append({path, watchPathOf(path)});
    }
    return folders;
}

}  // namespace varomint
