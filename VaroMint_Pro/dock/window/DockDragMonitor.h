#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/input/NSEventData.h"

#include <functional>
#include <optional>

namespace varomint {

// Watches the system's left-button drags while a dock needs to know of them (a hidden dock that
// a drag reveals, a file tray that takes drops): whether one runs now, and whether it hovers a
// drop target of this dock. Main thread.
class DockDragMonitor {
public:
    struct Hooks {
        // A drag started or ended, or the monitor went.
        std::function<void(bool active)> dragActiveChanged;
        // A drag ended over a drop target.
        std::function<void()> dropTargetCleared;
        // A drag started or ended: what takes hits during one changes.
        std::function<void()> dragChanged;
    };

    explicit DockDragMonitor(Hooks hooks);
    ~DockDragMonitor();

    DockDragMonitor(const DockDragMonitor&) = delete;
    DockDragMonitor& operator=(const DockDragMonitor&) = delete;

    // Installs the monitor when needed and none is installed; removes it when not needed.
    void refresh(bool needed);
    void install();
    void remove();
    bool isInstalled() const { return subscription_.has_value(); }

    bool isDragActive() const { return isDragActive_; }
    bool isDropTargeted() const { return isDropTargeted_; }
    void setDropTargeted(bool targeted) { isDropTargeted_ = targeted; }

    void handleEvent(const platform::NSEventData& event);

private:
    Hooks hooks_;
    std::optional<platform::Subscription> subscription_;
    bool isDragActive_ = false;
    bool isDropTargeted_ = false;
};

}  // namespace varomint
