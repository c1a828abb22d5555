#pragma once

#include <QString>

namespace platform::sim {

// A kept application tile of the system Dock; name and path fall back to the running
// application's when empty.
struct DockTile {
    QString bundleIdentifier;
    QString name;
    QString path;

    bool operator==(const DockTile&) const = default;
};

}  // namespace platform::sim
