#include "Quellarix/facade/WindowBookkeeping.h"

#include "Platform/exec/Queue.h"
#include "Quellarix/badges/BadgeEngine.h"
#include "Quellarix/facade/AppWindowStates.h"
#include "Quellarix/launch/LaunchingApplications.h"
#include "Quellarix/launch/TrackedApplications.h"
#include "Quellarix/store/WindowRepository.h"

#include <type_traits>
#include <utility>

namespace quellarix {

WindowBookkeeping::WindowBookkeeping(platform::Queue& mainQueue, const WindowRepository& repository,
                                     LaunchingApplications& launching, TrackedApplications& tracked,
                                     BadgeEngine& badges, AppWindowStates& windowStates)
    : mainQueue_(mainQueue), repository_(repository), launching_(launching), tracked_(tracked), badges_(badges),
      windowStates_(windowStates) {}

void WindowBookkeeping::handle(const WindowEvent& event) {
    std::visit(
        [this](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, WindowEvent::WindowAppeared>) {
                const qint32 pid = payload.window.ownerPID;
                launching_.remove(pid);
                pendingTrackedRefresh_ = true;
                pendingPIDInvalidations_.insert(pid);
                scheduleFlush();
            } else if constexpr (std::is_same_v<T, WindowEvent::WindowChanged>) {
                pendingTrackedRefresh_ = true;
                pendingPIDInvalidations_.insert(payload.window.ownerPID);
                scheduleFlush();
            } else if constexpr (std::is_same_v<T, WindowEvent::WindowDisappeared>) {
                pendingTrackedRefresh_ = true;
                pendingWindowInvalidations_.insert(payload.windowID);
                scheduleFlush();
            } else if constexpr (std::is_same_v<T, WindowEvent::PreviewCaptured>) {
                pendingWindowInvalidations_.insert(payload.windowID);
                scheduleFlush();
            } else if constexpr (std::is_same_v<T, WindowEvent::NotificationBannerChanged>) {
                badges_.poll();
            } else if constexpr (std::is_same_v<T, WindowEvent::SystemWoke>) {
                badges_.handleSystemWoke();
            } else if constexpr (std::is_same_v<T, WindowEvent::WakeRecoveryCompleted>) {
                badges_.handleWakeRecoveryCompleted();
            }
            // Window activity changes nothing here.
        },
        event.payload);
}

void WindowBookkeeping::scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    const std::weak_ptr<bool> alive = alive_;
    mainQueue_.post([alive, this] {
        if (!alive.expired()) flush();
    });
}

void WindowBookkeeping::flush() {
    flushScheduled_ = false;
    if (pendingTrackedRefresh_) {
        pendingTrackedRefresh_ = false;
        tracked_.refresh();
        tracked_.refreshWindowedPIDs();
    }
    QSet<qint32> pids = std::exchange(pendingPIDInvalidations_, {});
    const QSet<quint32> windowIDs = std::exchange(pendingWindowInvalidations_, {});
    for (const quint32 windowID : windowIDs) {
        if (const auto window = repository_.window(windowID))
            pids.insert(window->ownerPID);
        else
            windowStates_.bumpAllWindowVersions();  // its owner can no longer be found
    }
    for (const qint32 pid : std::as_const(pids)) invalidateWindows(pid);
}

void WindowBookkeeping::invalidateWindows(qint32 pid) {
    badges_.refreshPID(pid);
    windowStates_.bumpWindowVersion(pid);
}

void WindowBookkeeping::invalidateWindow(quint32 windowID) {
    if (const auto window = repository_.window(windowID))
        invalidateWindows(window->ownerPID);
    else
        windowStates_.bumpAllWindowVersions();
}

}  // namespace quellarix
