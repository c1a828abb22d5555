#pragma once

#include "Platform/exec/Task.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowOperationError.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace platform {
class AXElement;
class Queue;
}  // namespace platform

namespace quellarix {

class WindowEventPublisher;
class WindowRepository;
class WindowTracker;

// The window operations of the tracker: the window's own operation, then the store and the
// events brought in line. A failed operation changes neither. An excluded or ignored owner makes
// each a silent no-op; the toggles then return the passed window's flag. Each operation holds
// the tracker, which owns this, until it ends.
class TrackedWindowOperations {
public:
    TrackedWindowOperations(WindowTracker& tracker, WindowRepository& repository, WindowEventPublisher& publisher,
                            platform::Queue& axQueue, platform::Queue& globalQueue, platform::Queue& mainQueue);
    TrackedWindowOperations(const TrackedWindowOperations&) = delete;
    TrackedWindowOperations& operator=(const TrackedWindowOperations&) = delete;

    platform::Task<WindowOperationResult<>> closeWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> minimizeWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> restoreWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<bool>> toggleMinimized(CapturedWindow window);
    platform::Task<WindowOperationResult<>> focusWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> hideOwner(CapturedWindow window);
    platform::Task<WindowOperationResult<>> unhideOwner(CapturedWindow window);
    platform::Task<WindowOperationResult<bool>> toggleOwnerHidden(CapturedWindow window);
    platform::Task<WindowOperationResult<>> enterFullScreen(CapturedWindow window);
    platform::Task<WindowOperationResult<>> exitFullScreen(CapturedWindow window);
    platform::Task<WindowOperationResult<>> toggleFullScreen(CapturedWindow window);

    // Stores every window of the pid as hidden or shown with its owner and publishes the change;
    // the accessibility system's hide and reveal land here too.
    void markOwnerHidden(qint32 pid, bool hidden);

    // Told on the main thread of every window focused through focusWindow; set before anything
    // is focused.
    void setFocusObserver(std::function<void(quint32 windowID, qint32 pid)> observer) { focusObserver_ = std::move(observer); }

private:
    enum class StoredFlag { minimized, fullscreen };

    bool skipsOperation(qint32 pid) const;
    void updateStoredWindow(quint32 windowID, qint32 pid, StoredFlag flag, bool value);
    platform::Task<std::optional<bool>> readFullScreen(platform::AXElement element);

    WindowTracker& tracker_;
    WindowRepository& repository_;
    WindowEventPublisher& publisher_;
    platform::Queue& axQueue_;
    platform::Queue& globalQueue_;
    platform::Queue& mainQueue_;
    std::function<void(quint32 windowID, qint32 pid)> focusObserver_;  // main thread
};

}  // namespace quellarix
