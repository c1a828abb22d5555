#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowEvent.h"
#include "Quellarix/system/ProcessEvent.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockOverlapAvoidance;
class LastWindowQuitScheduler;
class WindowEventStateStore;

// Takes the library's window and process events onto the main thread, keeps the owner of every
// window and hands each event to the last-window-quit and dock-overlap rules. Main thread; every
// event it posts and every task it starts holds it weakly.
class WindowEventHandler : public QObject {
    Q_OBJECT

public:
    WindowEventHandler(platform::Platform& platform, quellarix::Quellarix& facade, WindowEventStateStore& store,
                       LastWindowQuitScheduler& lastWindowQuit, DockOverlapAvoidance& dockOverlap);
    ~WindowEventHandler() override;

    bool hasWindowEventSubscription() const { return bool(windowEventSubscription_); }
    bool hasProcessEventSubscription() const { return bool(processEventSubscription_); }

    // Called with the id of every window that disappears, before the rules see it.
    using WindowDisappearedCallback = std::function<void(quint32 windowID)>;
    const WindowDisappearedCallback& onWindowDisappeared() const { return onWindowDisappeared_; }
    void setOnWindowDisappeared(WindowDisappearedCallback callback);

    // Subscribes where not subscribed yet, then records the owner of every tracked window again.
    void subscribe();
    // Hands one window event to the rules in its own main-queue turn.
    void enqueueWindowEvent(const quellarix::WindowEvent& event);

    void handleWindowEvent(const quellarix::WindowEvent& event);
    void handleProcessEvent(const quellarix::ProcessEvent& event);
    platform::Task<void> seedWindowOwnership();
    void recordWindowOwner(const quellarix::CapturedWindow& window);
    bool forgetWindow(quint32 windowID, qint32 pid);
    void forgetApplicationWindows(qint32 pid);

signals:
    void onWindowDisappearedChanged();

private:
    static platform::Task<void> seedOwnershipTask(QPointer<WindowEventHandler> self);

    platform::Platform& platform_;
    quellarix::Quellarix& facade_;
    WindowEventStateStore& store_;
    LastWindowQuitScheduler& lastWindowQuit_;
    DockOverlapAvoidance& dockOverlap_;
    WindowDisappearedCallback onWindowDisappeared_;
    platform::Subscription windowEventSubscription_;
    QMetaObject::Connection processEventSubscription_;
};

}  // namespace varomint
