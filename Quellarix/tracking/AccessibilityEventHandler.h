#pragma once

#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/accessibility/AccessibilityEvent.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/tracking/DestroyBurstState.h"

#include <QHash>
#include <QRectF>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
class AXElement;
class Platform;
}  // namespace platform

namespace quellarix {

class KeyedTaskScheduler;
class TrackedWindowOperations;
class WakeRecovery;
class WindowEventPublisher;
class WindowRepository;
class WindowTracker;

// Brings the store in line with the per-process accessibility watchers' events: new windows are
// merged, destroyed ones dropped once a burst of destructions ends, and minimizing, moves,
// resizes, title changes and the owner's hiding applied, each debounced or coalesced per
// process. Focus marks the window as just used. The wake cooldown drops the events that are
// unreliable then. Runs on the tracker's accessibility queue; the work it schedules holds the
// tracker, which owns this, weakly.
class AccessibilityEventHandler {
public:
    AccessibilityEventHandler(WindowTracker& tracker, platform::Platform& platform, WindowRepository& repository,
                              WindowEventPublisher& publisher, KeyedTaskScheduler& scheduler, const WakeRecovery& wake,
                              TrackedWindowOperations& operations);
    AccessibilityEventHandler(const AccessibilityEventHandler&) = delete;
    AccessibilityEventHandler& operator=(const AccessibilityEventHandler&) = delete;

    void handle(const AccessibilityEvent& event, qint32 pid);

    // When the pid last reported a focused or main window, in seconds of system uptime; 0 when never.
    double lastFocusNotification(qint32 pid) const;
    void forgetFocus(qint32 pid);
    void forgetDestroyBurst(qint32 pid);
    void forgetDestroyBursts();

private:
    void scheduleDestroyHandling(qint32 pid);
    static platform::Task<void> handleWindowsDestroyed(std::weak_ptr<WindowTracker> weak,
                                                       AccessibilityEventHandler* self, qint32 pid);
    static platform::Task<void> mergeNewWindows(std::weak_ptr<WindowTracker> weak, AccessibilityEventHandler* self,
                                                platform::RunningApplicationRef app);
    void applyWindowChange(qint32 pid, std::optional<quint32> windowID, const platform::AXElement& element,
                           const std::function<std::optional<CapturedWindow>(const CapturedWindow&)>& change);
    void applyGeometryChange(qint32 pid, std::optional<quint32> windowID, const platform::AXElement& element,
                             QRectF bounds, std::optional<bool> fullScreen);
    void applyTitleChange(qint32 pid, const platform::AXElement& element);

    WindowTracker& tracker_;
    platform::Platform& platform_;
    WindowRepository& repository_;
    WindowEventPublisher& publisher_;
    KeyedTaskScheduler& scheduler_;
    const WakeRecovery& wake_;
    TrackedWindowOperations& operations_;

    std::mutex destroyBurstMutex_;
    QHash<qint32, DestroyBurstState> destroyBurstState_;

    mutable std::mutex focusMutex_;
    QHash<qint32, double> lastFocusNotification_;
};

}  // namespace quellarix
