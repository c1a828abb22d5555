#include "Platform/trash/Volumes.h"

#include <algorithm>

namespace platform {

QList<VolumeChange> volumeChanges(const QList<Volume>& before, const QList<Volume>& after) {
    // A device mounted once on both sides is followed across a new root or label; a device
    // mounted several times (bind mounts) is compared mount by mount.
    const auto onlyOne = [](const QList<Volume>& list, const QString& device) -> const Volume* {
        const Volume* found = nullptr;
        for (const Volume& v : list) {
            if (v.device != device) continue;
            if (found) return nullptr;
            found = &v;
        }
        return found;
    };
    QList<VolumeChange> unmounted, renamed, mounted;
    for (const Volume& old : before) {
        if (after.contains(old)) continue;
        if (onlyOne(before, old.device) && onlyOne(after, old.device)) continue;  // seen from the new side
        unmounted.append({VolumeChange::Kind::unmounted, old});
    }
    for (const Volume& now : after) {
        if (before.contains(now)) continue;
        const Volume* old = onlyOne(after, now.device) ? onlyOne(before, now.device) : nullptr;
        if (!old) {
            mounted.append({VolumeChange::Kind::mounted, now});
        } else if (old->root != now.root || old->name != now.name) {
            renamed.append({VolumeChange::Kind::renamed, now});
        } else {
            // Only its flags changed (remounted read-only, ...): a different volume to its readers.
            unmounted.append({VolumeChange::Kind::unmounted, *old});
            mounted.append({VolumeChange::Kind::mounted, now});
        }
    }
    return unmounted + renamed + mounted;
}

}  // namespace platform
