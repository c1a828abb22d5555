#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/trash/Volumes.h"

#include <memory>

class QSocketNotifier;

namespace platform {

// The volumes QStorageInfo lists. The kernel marks /proc/self/mountinfo as changed on every
// mount, unmount and remount (poll's priority event), so changes arrive without polling.
// Lives on the thread of its first subscriber (the main thread).
class MountedVolumes final : public Volumes {
public:
    MountedVolumes();
    ~MountedVolumes() override;

    QList<Volume> mountedVolumes() const override;
    QString volumeRootContaining(const QString& path) const override;
    Subscription subscribe(std::function<void(const VolumeChange&)> callback) override;
    // Through UDisks2 on the system bus (UDisksEject); refused where it does not run.
    void unmountAndEject(const QString& root, std::function<void(bool)> done) override;

    // The flags of a mount as this class reports them; for tests of the rules.
    static Volume describe(const QString& root, const QString& device, const QString& label,
                           const QByteArray& fileSystemType, bool readOnly);

private:
    void mountTableChanged();

    QList<Volume> current_;
    int mountInfo_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    Subscribers<VolumeChange> subscribers_;
};

}  // namespace platform
