#pragma once

#include "Quellarix/model/WindowEvent.h"

#include <QSet>

#include <memory>

namespace platform {
class Queue;
}

namespace quellarix {

class AppWindowStates;
class BadgeEngine;
class LaunchingApplications;
class TrackedApplications;
class WindowRepository;

// Applies the tracker's window events to the state the views read, in one flush per turn of
// the main queue: a window that appears ends its owner's launch at once; appeared, changed and
// vanished windows refresh the tracked applications; every owner touched gets its badge read and
// its window state bumped, and a window the store no longer names bumps every state. Banner
// changes, the wake and the recovery go to the badge engine straight away. Main thread.
class WindowBookkeeping {
public:
    WindowBookkeeping(platform::Queue& mainQueue, const WindowRepository& repository, LaunchingApplications& launching,
                      TrackedApplications& tracked, BadgeEngine& badges, AppWindowStates& windowStates);
    WindowBookkeeping(const WindowBookkeeping&) = delete;
    WindowBookkeeping& operator=(const WindowBookkeeping&) = delete;

    void handle(const WindowEvent& event);

    // At once: the owner's badge is read and its window state bumped.
    void invalidateWindows(qint32 pid);
    // Its owner's invalidateWindows; every state's window version when the window is gone.
    void invalidateWindow(quint32 windowID);

private:
    void scheduleFlush();
    void flush();

    platform::Queue& mainQueue_;
    const WindowRepository& repository_;
    LaunchingApplications& launching_;
    TrackedApplications& tracked_;
    BadgeEngine& badges_;
    AppWindowStates& windowStates_;

    bool pendingTrackedRefresh_ = false;
    QSet<qint32> pendingPIDInvalidations_;
    QSet<quint32> pendingWindowInvalidations_;
    bool flushScheduled_ = false;
    // Held weakly by the scheduled flush.
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quellarix
