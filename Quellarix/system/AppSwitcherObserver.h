#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Quellarix/system/AppSwitcherEvent.h"
#include "Quellarix/system/AppSwitcherSelection.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {
class AXObserver;
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

// Follows the system's Command-Tab switcher, which the Dock draws as an element of subrole
// "AXProcessSwitcherList" while it is up, and publishes its highlighted tile. Scans run on the
// serial queue "com.quellarix.appSwitcher", driven by the Dock's accessibility notifications,
// by the host's probe and by a 0.1 s poll while a list is attached; values are sent from that
// queue. start and stop belong to the main thread; the probe calls to any thread.
// Owned through a shared_ptr: queued work holds it weakly.
class AppSwitcherObserver : public std::enable_shared_from_this<AppSwitcherObserver> {
public:
    using SelectionCallback = std::function<void(const std::optional<AppSwitcherSelection>&)>;
    using EventCallback = std::function<void(const AppSwitcherEvent&)>;

    static std::shared_ptr<AppSwitcherObserver> create();
    static std::shared_ptr<AppSwitcherObserver> create(platform::Platform& platform);
    ~AppSwitcherObserver();
    AppSwitcherObserver(const AppSwitcherObserver&) = delete;
    AppSwitcherObserver& operator=(const AppSwitcherObserver&) = delete;

    void start();
    // Publishes an absent selection when one was present, and no dismissed event.
    void stop();
    bool isActive() const { return isActive_.load(std::memory_order_acquire); }

    // The host saw Command-Tab: up to 8 scans 0.1 s apart until the list is found.
    void beginProbe();
    void cancelProbe();

    // The current selection (any thread).
    std::optional<AppSwitcherSelection> selection() const;
    // Current-value delivery: the present value first, then every change, each posted to `queue`.
    platform::Subscription subscribeSelection(platform::Queue& queue, SelectionCallback callback);
    // Events on the thread that sends them (the observer's queue).
    platform::Subscription subscribeEvents(EventCallback callback);
    platform::Subscription subscribeEvents(platform::Queue& queue, EventCallback callback);

private:
    explicit AppSwitcherObserver(platform::Platform& platform);

    // Main thread.
    void bindDockObserver();
    void unbindDockObserver();
    void installWorkspaceObservers();
    void removeWorkspaceObservers();
    void handleDockLaunchOrTermination();
    void rebindIfDockChanged(qint32 livePID);
    void attachListNotifications(const platform::AXElement& list);
    void detachListNotifications(const platform::AXElement& list);
    void stopObserving(bool publish);

    // The queue.
    void scheduleScan();
    void probeTick();
    void scheduleSessionPoll();
    void scan();
    void resetSessionState();
    void dropAttachedList();
    std::optional<platform::AXElement> resolveDockElement();
    std::optional<platform::AXElement> findSwitcherList(const platform::AXElement& element) const;
    std::optional<AppSwitcherSelection> readSelection(const platform::AXElement& list) const;
    std::pair<qint32, std::optional<QString>> resolveOwner(const platform::AXElement& tile,
                                                           const std::optional<QString>& title) const;
    qint32 dockProcessIdentifier() const;
    void publishSelection(const std::optional<AppSwitcherSelection>& selection);

    void postToQueue(std::function<void(AppSwitcherObserver&)> work);
    void postToMain(std::function<void(AppSwitcherObserver&)> work);

    platform::Platform& platform_;
    platform::Queue& queue_;

    mutable std::mutex selectionMutex_;  // the current value and its delivery order
    std::optional<AppSwitcherSelection> selectionValue_;
    platform::Subscribers<std::optional<AppSwitcherSelection>> selectionSubject_;
    platform::Subscribers<AppSwitcherEvent> eventSubject_;

    std::atomic<bool> isActive_{false};

    // Touched on the queue only.
    bool scanScheduled_ = false;
    std::optional<AppSwitcherSelection> currentSelection_;
    int probeTicksRemaining_ = 0;
    bool sessionPolling_ = false;
    int unknownReads_ = 0;

    mutable std::mutex attachedListMutex_;
    std::optional<platform::AXElement> attachedList_;

    // Main thread only.
    std::shared_ptr<platform::AXObserver> observer_;
    std::optional<platform::AXElement> dockApp_;
    std::atomic<qint32> dockPID_{0};  // written on main, read by scans
    std::vector<platform::Subscription> workspaceObservers_;
};

}  // namespace quellarix
