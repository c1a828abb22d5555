#pragma once

#include <QString>

#include <optional>

namespace platform::sim {

// One item of the system Dock's item list, as its accessibility tree shows it.
struct DockItemState {
    enum class Kind { application, handoff, minimizedWindow };
    Kind kind = Kind::application;
    // Stable for the item's life within one Dock process; never 0.
    quint64 serial = 0;
    QString title;
    // Application items: the bundle's location ("file:///Applications/Safari.app/").
    QString url;
    QString bundleIdentifier;
    // The badge text of an application item, the device label of a Handoff item.
    std::optional<QString> statusLabel;
    qint64 pid = 0;        // application items: the running application, 0 when not running
    quint32 windowId = 0;  // minimized-window items

    bool operator==(const DockItemState&) const = default;
};

}  // namespace platform::sim
