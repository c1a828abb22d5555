#include "VaroMint_Pro/dock/window/DockDragMonitor.h"

#include "Platform/core/Platform.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"

namespace varomint {

namespace {

// Left-mouse-dragged and left-mouse-up.
constexpr quint64 kDragMonitorMask = (1ull << platform::kNSEventTypeLeftMouseDragged) |
                                     (1ull << platform::kNSEventTypeLeftMouseUp);

}  // namespace

DockDragMonitor::DockDragMonitor(Hooks hooks) : hooks_(std::move(hooks)) {}

DockDragMonitor::~DockDragMonitor() = default;

void DockDragMonitor::refresh(bool needed) {
    if (needed) {
        if (!subscription_) install();
    } else {
        remove();
    }
}

void DockDragMonitor::install() {
    // The subscription goes with this monitor: no event reaches it after.
    subscription_ = platform::Platform::current().input().addGlobalMonitor(
        kDragMonitorMask, [this](const platform::NSEventData& event) { handleEvent(event); });
}

void DockDragMonitor::remove() {
    subscription_.reset();
    isDragActive_ = false;
    hooks_.dragActiveChanged(false);
}

void DockDragMonitor::handleEvent(const platform::NSEventData& event) {
    if (event.type == platform::kNSEventTypeLeftMouseDragged) {
        if (isDragActive_) return;
        isDragActive_ = true;
        hooks_.dragActiveChanged(true);
    } else if (event.type == platform::kNSEventTypeLeftMouseUp && isDragActive_) {
        isDragActive_ = false;
        hooks_.dragActiveChanged(false);
        if (isDropTargeted_) {
            isDropTargeted_ = false;
            hooks_.dropTargetCleared();
        }
    } else {
        return;
    }
    hooks_.dragChanged();
}

}  // namespace varomint
