#include "VaroMint_Pro/folders/TrashLocations.h"

#include "Platform/core/Platform.h"
#include "Platform/trash/Trash.h"
#include "Platform/trash/Volumes.h"

namespace varomint {

namespace {

bool holdsTrash(const platform::Volume& volume) {
    return !volume.isHidden && !volume.isRootFileSystem && !volume.isReadOnly && volume.isLocal;
}

// A per-user folder inside a shared ".Trash" is watched from that folder, so the first item
// trashed there, which creates the per-user folder, is noticed. A ".Trash-$uid" folder sits
// in the volume's root, too wide to watch as a tree; it is watched itself.
QString watchPathOf(const QString& trash, const QString& volumeRoot) {
    const QString shared = (volumeRoot == u"/" ? QString() : volumeRoot) + QStringLiteral("/.Trash");
    if (trash.startsWith(shared + u'/')) return shared;
    return trash;
}

}  // namespace

QList<TrashFolder> userTrashFolders(platform::Platform& platform) {
    platform::Trash& trash = platform.trash();
    const QString home = trash.homeTrash();
    QList<TrashFolder> folders{{home, home}};
    for (const platform::Volume& volume : platform.volumes().mountedVolumes()) {
        if (!holdsTrash(volume)) continue;
        const QString path = trash.volumeTrash(volume.root);
        if (path.isEmpty() || path == home) continue;
        folders.append({path, watchPathOf(path, volume.root)});
    }
    return folders;
}

}  // namespace varomint
