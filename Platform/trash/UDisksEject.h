#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>

namespace platform {

// Unmounting a file system and ejecting its drive through UDisks2 on the system bus: the
// device is resolved to its block object (Manager.ResolveDevice), its file system unmounted
// (Filesystem.Unmount), then the drive the block belongs to ejected (Drive.Eject). A block
// without a drive (a loop device) ends after the unmount. Calls are asynchronous; `done` runs
// on the calling thread's event loop with whether the unmount (and eject, where there is a
// drive) went. [main]
class UDisksEject {
public:
    explicit UDisksEject(QDBusConnection bus);

    void unmountAndEject(const QString& device, std::function<void(bool)> done) const;

    static constexpr QLatin1StringView kService{"org.freedesktop.UDisks2"};
    static constexpr QLatin1StringView kManagerPath{"/org/freedesktop/UDisks2/Manager"};

private:
    QDBusConnection bus_;
};

}  // namespace platform
