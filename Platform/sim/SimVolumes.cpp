#include "Platform/sim/SimVolumes.h"

#include <QDir>

namespace platform::sim {

namespace {
bool holds(const QString& root, const QString& path) {
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}
}  // namespace

SimVolumes::SimVolumes(QString startupDisk) {
    Volume disk;
    disk.root = QDir::cleanPath(startupDisk);
    disk.device = QStringLiteral("/dev/sim0");
    disk.name = QStringLiteral("Macintosh HD");
    disk.isRootFileSystem = true;
    volumes_.append(disk);
}

QList<Volume> SimVolumes::mountedVolumes() const { return volumes_; }

QString SimVolumes::volumeRootContaining(const QString& path) const {
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    QString best;
    for (const Volume& volume : volumes_) {
        if (holds(volume.root, clean) && volume.root.size() > best.size()) best = volume.root;
    }
    return best;
}

Subscription SimVolumes::subscribe(std::function<void(const VolumeChange&)> callback) {
    return subscribers_.add(std::move(callback));
}

bool SimVolumes::mount(Volume volume) {
    volume.root = QDir::cleanPath(volume.root);
    const auto taken = [&](const Volume& v) { return v.root == volume.root; };
    if (std::any_of(volumes_.cbegin(), volumes_.cend(), taken) || !QDir().mkpath(volume.root)) return false;
    volumes_.append(volume);
    subscribers_.notify({VolumeChange::Kind::mounted, volume});
    return true;
}

bool SimVolumes::unmount(const QString& root) {
    const auto it = std::find_if(volumes_.begin(), volumes_.end(),
                                 [&](const Volume& v) { return v.root == QDir::cleanPath(root) && !v.isRootFileSystem; });
    if (it == volumes_.end()) return false;
    const Volume gone = *it;
    volumes_.erase(it);
    subscribers_.notify({VolumeChange::Kind::unmounted, gone});
    return true;
}

void SimVolumes::unmountAndEject(const QString& root, std::function<void(bool)> done) {
    const bool unmounted = unmount(root);
    if (done) done(unmounted);
}

bool SimVolumes::rename(const QString& root, const QString& newName, const QString& newRoot) {
    const auto it = std::find_if(volumes_.begin(), volumes_.end(),
                                 [&](const Volume& v) { return v.root == QDir::cleanPath(root); });
    if (it == volumes_.end()) return false;
    if (!newRoot.isEmpty()) {
        const QString target = QDir::cleanPath(newRoot);
        if (!QDir().rename(it->root, target)) return false;
        it->root = target;
    }
    it->name = newName;
    subscribers_.notify({VolumeChange::Kind::renamed, *it});
    return true;
}

}  // namespace platform::sim
