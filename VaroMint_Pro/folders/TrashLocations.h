#pragma once

#include <QList>
#include <QString>

namespace platform {
class Platform;
}

namespace varomint {

// One trash folder of the user and the folder watched to notice its changes.
struct TrashFolder {
    QString path;       // the trash folder (its files/ and info/ inside)
    QString watchPath;  // the folder itself, or the shared ".Trash" above a volume's per-user one
    bool operator==(const TrashFolder&) const = default;
};

// The user's trash folders: the home trash first, then the trash of each mounted volume that
// is visible, local, writable and not the root file system, in the order the volumes are
// listed. None of them need exist. [main]
QList<TrashFolder> userTrashFolders(platform::Platform& platform);

}  // namespace varomint
