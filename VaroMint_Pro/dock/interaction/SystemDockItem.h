#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/exec/Task.h"

#include <QString>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The system Dock's accessibility item that stands for an application, and App Exposé through
// it. Every read is a message to the Dock's process, which may stall until its messaging timeout,
// so the awaitable forms run them on the library's serial manipulation queue, never on main.
class SystemDockItem {
public:
    // Whether the system Dock runs: only then is there an item to find, and do its windows tell
    // when Mission Control is open.
    static bool dockRuns(platform::Platform& platform);

    // The item whose bundle (opened at its "AXURL") has `bundleIdentifier`: the Dock's
    // "AXChildren", then each child's "AXChildren". None without an identifier, without a
    // running Dock, when the reads fail or nothing matches. Blocks: off the main thread only.
    static std::optional<platform::AXElement> find(platform::Platform& platform, const QString& bundleIdentifier);

    // find() on the manipulation queue.
    static platform::Task<std::optional<platform::AXElement>> lookup(QString bundleIdentifier);
    // Looks the item up again and performs "AXShowExpose" on it, both on the manipulation queue;
    // false when no item was found (the action's own result is not looked at).
    static platform::Task<bool> showExpose(QString bundleIdentifier);
};

}  // namespace varomint
