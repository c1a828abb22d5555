#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QString>

#include <optional>

namespace platform {

// Change notifications for folders. An event carries no data: the receiver re-reads the folder.
// Events arrive on the main queue; cancelling the subscription ends the watch.
class FolderWatcher {
public:
    virtual ~FolderWatcher() = default;
    // Entries of the folder added, removed, renamed or written, and the folder itself changing
    // its attributes, its name or its existence; nothing deeper. Empty when the folder cannot be
    // opened (missing, not a folder, no permission).
    virtual std::optional<Subscription> watchNode(const QString& path, Fn onEvent) = 0;
    // Changes anywhere in the tree under `path`, grouped: the first change after a quiet spell is
    // reported at once, later ones within `latency` of the last report as one event at its end.
    virtual std::optional<Subscription> watchTree(const QString& path, Duration latency, Fn onEvent) = 0;
};

}  // namespace platform
