#include "Platform/trash/MountedVolumes.h"

#include "Platform/trash/UDisksEject.h"

#include <QSocketNotifier>
#include <QStorageInfo>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

bool isNetworkFileSystem(const QByteArray& type) {
    static constexpr QByteArrayView kNetwork[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs",
                                                  "9p", "ceph", "glusterfs", "davfs", "lustre", "sshfs",
                                                  "fuse.sshfs", "fuse.rclone", "fuse.s3fs", "fuse.glusterfs"};
    return std::find(std::begin(kNetwork), std::end(kNetwork), QByteArrayView(type)) != std::end(kNetwork);
}

// Mounts of the system itself, which no file manager offers the user.
bool isSystemMount(const QString& root) {
    static const QStringList kSystem = {QStringLiteral("/boot"), QStringLiteral("/dev"), QStringLiteral("/proc"),
                                        QStringLiteral("/sys"), QStringLiteral("/snap"), QStringLiteral("/run")};
    if (root.startsWith(QLatin1String("/run/media/"))) return false;
    return std::any_of(kSystem.cbegin(), kSystem.cend(), [&](const QString& system) {
        return root == system || root.startsWith(system + QLatin1Char('/'));
    });
}

}  // namespace

MountedVolumes::MountedVolumes() = default;

MountedVolumes::~MountedVolumes() {
    notifier_.reset();
    if (mountInfo_ >= 0) ::close(mountInfo_);
}

Volume MountedVolumes::describe(const QString& root, const QString& device, const QString& label,
                                const QByteArray& fileSystemType, bool readOnly) {
    Volume volume;
    volume.root = root;
    volume.device = device;
    volume.name = label.isEmpty() ? (root == QLatin1String("/") ? root : root.section(QLatin1Char('/'), -1)) : label;
    volume.isRootFileSystem = root == QLatin1String("/");
    volume.isHidden = isSystemMount(root);
    volume.isReadOnly = readOnly;
    volume.isLocal = !isNetworkFileSystem(fileSystemType);
    return volume;
}

QList<Volume> MountedVolumes::mountedVolumes() const {
    QList<Volume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid()) continue;
        volumes.append(describe(info.rootPath(), QString::fromLocal8Bit(info.device()), info.name(),
                                info.fileSystemType(), info.isReadOnly()));
    }
    return volumes;
}

QString MountedVolumes::volumeRootContaining(const QString& path) const {
    const QStorageInfo info(path);
    return info.isValid() ? info.rootPath() : QString();
}

void MountedVolumes::unmountAndEject(const QString& root, std::function<void(bool)> done) {
    const QList<Volume> volumes = mountedVolumes();
    const auto volume = std::find_if(volumes.cbegin(), volumes.cend(), [&](const Volume& v) { return v.root == root; });
    if (volume == volumes.cend() || volume->isRootFileSystem || !volume->device.startsWith(QLatin1String("/dev/"))) {
        if (done) done(false);
        return;
    }
    UDisksEject(QDBusConnection::systemBus()).unmountAndEject(volume->device, std::move(done));
}

Subscription MountedVolumes::subscribe(std::function<void(const VolumeChange&)> callback) {
    // The mount table is followed from the first subscriber on, on the thread that subscribed.
    if (!notifier_ && mountInfo_ < 0) {
        mountInfo_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        if (mountInfo_ >= 0) {
            current_ = mountedVolumes();
            notifier_ = std::make_unique<QSocketNotifier>(mountInfo_, QSocketNotifier::Exception);
            QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                             [this] { mountTableChanged(); });
        }
    }
    return subscribers_.add(std::move(callback));
}

void MountedVolumes::mountTableChanged() {
    // poll() reports each change of the table once, so nothing needs reading; QStorageInfo
    // reads the table itself.
    QList<Volume> now = mountedVolumes();
    const QList<VolumeChange> changes = volumeChanges(current_, now);
    current_ = std::move(now);
    for (const VolumeChange& change : changes) subscribers_.notify(change);
}

}  // namespace platform
