#pragma once

#include "Platform/core/Subscription.h"

#include <QList>
#include <QString>

#include <functional>

namespace platform {

// A mounted file system as the trash and its status follow it.
struct Volume {
    QString root;    // mount point, absolute, without a trailing slash (except "/")
    QString device;  // what is mounted there ("/dev/sdb1", "tmpfs", ...)
    QString name;    // the file system's label, or the last component of the root
    bool isHidden = false;          // a system mount the user never sees
    bool isRootFileSystem = false;
    bool isReadOnly = false;
    bool isLocal = true;            // not reached over a network

    bool operator==(const Volume&) const = default;
};

struct VolumeChange {
    enum class Kind { mounted, unmounted, renamed };
    Kind kind = Kind::mounted;
    Volume volume;  // for `renamed`, the volume under its new name
    bool operator==(const VolumeChange&) const = default;
};

// The mounted volumes and their comings and goings.
class Volumes {
public:
    virtual ~Volumes() = default;
    // Hidden volumes included; callers skip them where they must.
    virtual QList<Volume> mountedVolumes() const = 0;
    // The mount point of the volume holding `path` (which must exist); empty when none does.
    virtual QString volumeRootContaining(const QString& path) const = 0;
    // Delivered on the main thread, one change at a time, in the order they were seen.
    virtual Subscription subscribe(std::function<void(const VolumeChange&)> callback) = 0;
    // Unmounts the volume mounted at `root` and ejects its drive; `done`, when given, hears later
    // on the main thread whether that went. A root no volume is mounted at is refused. [main]
    virtual void unmountAndEject(const QString& root, std::function<void(bool)> done) = 0;
};

// What changed between two listings: a volume whose device stays but whose name or root
// changes was renamed; others came or went. Order: unmounted, renamed, mounted.
QList<VolumeChange> volumeChanges(const QList<Volume>& before, const QList<Volume>& after);

}  // namespace platform
