#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/trash/Volumes.h"

namespace platform::sim {

// Volumes a test mounts, unmounts and renames; their roots are real folders (the simulated
// desktop's files are real), and changes are delivered at once on the calling thread.
class SimVolumes final : public Volumes {
public:
    // `startupDisk` is the root file system, holding every path no other volume holds.
    explicit SimVolumes(QString startupDisk);

    QList<Volume> mountedVolumes() const override;
    QString volumeRootContaining(const QString& path) const override;
    Subscription subscribe(std::function<void(const VolumeChange&)> callback) override;
    // Unmounts at once (the root file system stays); `done` hears of it on the calling thread.
    void unmountAndEject(const QString& root, std::function<void(bool)> done) override;

    // A volume on `root` (created when missing); refused when a volume is mounted there already.
    bool mount(Volume volume);
    bool unmount(const QString& root);
    // A new label or a new mount point for the volume at `root`.
    bool rename(const QString& root, const QString& newName, const QString& newRoot = {});

private:
    QList<Volume> volumes_;
    Subscribers<VolumeChange> subscribers_;
};

}  // namespace platform::sim
