#pragma once

#include "Platform/trash/Trash.h"

#include <functional>
#include <optional>

#include <sys/types.h>

namespace platform {

class Volumes;

// The freedesktop trash on real files: the home trash for items on its volume, the volume's
// own trash folder for the others. The volumes decide which is which, so the simulated
// volumes place items in their trash folders as real ones would.
class FreedesktopTrash final : public Trash {
public:
    struct Inputs {
        QString homeTrash;  // $XDG_DATA_HOME/Trash (Locations::trash)
        uid_t user = 0;
        std::function<QDateTime()> now;  // the deletion date; the current local time when empty
        QString home;  // the user's home folder; links up to and at it are followed when restoring
    };

    FreedesktopTrash(const Volumes& volumes, Inputs inputs);

    QString homeTrash() const override;
    QString volumeTrash(const QString& volumeRoot) const override;
    qint64 itemCount(const QString& trashDirectory) const override;
    using Trash::moveToTrash;
    [[nodiscard]] Result<QByteArray> moveToTrash(const QByteArray& path) override;
    [[nodiscard]] Result<QList<TrashEntry>> entries(const QString& trashDirectory) const override;
    [[nodiscard]] Result<QByteArray> restore(const QString& trashDirectory, const QByteArray& name) override;
    [[nodiscard]] Result<void> empty(const QString& trashDirectory) override;

private:
    bool isHomeTrash(const QByteArray& trashDirectory) const;
    // Where an entry of `trashDirectory` recorded as `recorded` came from; empty when the
    // path is absolute in a volume's trash or climbs above the trash's base.
    std::optional<QByteArray> originalOf(const QByteArray& recorded, const QByteArray& trashDirectory) const;
    // The folder relative .trashinfo paths start from: the volume root for a volume's trash,
    // the folder holding the home trash for that one.
    QByteArray baseOf(const QByteArray& trashDirectory) const;
    // Where the walk to a home-trash item's folder starts: the user's home when the path lies
    // under it (as written or as resolved), the root otherwise.
    QByteArray homeWalkStart(const QByteArray& original) const;

    const Volumes& volumes_;
    Inputs inputs_;
};

}  // namespace platform
