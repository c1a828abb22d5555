#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Subscription.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
class AXObserver;
}  // namespace platform

namespace quellarix {

// Keeps one accessibility observer on the system Dock process and tells its owner, through
// onChange, when an element of the Dock's tree is created or destroyed and when it has moved
// to a relaunched Dock. Main thread, except dockListElement, which the owners call from their
// work queues. Made through create(): the retries and the running-applications handler hold
// it weakly.
class DockAXObserver : public std::enable_shared_from_this<DockAXObserver> {
    struct Passkey {};

public:
    using ChangeHandler = std::function<void()>;

    static constexpr int kRebindRetries = 5;
    static constexpr std::chrono::milliseconds kRebindRetryDelay{1000};

    static std::shared_ptr<DockAXObserver> create(platform::Platform& platform = platform::Platform::current());

    DockAXObserver(Passkey, platform::Platform& platform);
    ~DockAXObserver();
    DockAXObserver(const DockAXObserver&) = delete;
    DockAXObserver& operator=(const DockAXObserver&) = delete;

    // The owner's start sequence: sets onChange, binds, observes the running applications
    // (replacing an earlier observation), restores the retries and rebinds if needed.
    void start(ChangeHandler onChange);
    // The owner's stop: unbinds and drops the running-applications observation. onChange stays.
    void stop();
    // While the running applications are observed.
    bool isStarted() const { return bool(runningAppsObservation_); }

    void setOnChange(ChangeHandler onChange) { onChange_ = std::move(onChange); }

    // Detaches, then attaches to the Dock the workspace lists first.
    void bind();
    void unbind();
    // Attaches to a new Dock process when the bound one is gone; onChange after a move,
    // retries at 1 s otherwise.
    void rebindIfNeeded();
    void runningApplicationsChanged();

    // The Dock application's first "AXList" child; any thread.
    std::optional<platform::AXElement> dockListElement() const;
    // The first application the system lists for "com.apple.dock"; 0 when there is none.
    static qint32 currentDockPID(platform::Platform& platform);

    // The Dock process id of the last successful search; 0 until then. Any thread.
    qint32 pid() const;
    // The process the observer is attached to; 0 when not attached.
    qint32 boundPID() const { return boundPID_; }
    int rebindRetriesRemaining() const { return rebindRetriesRemaining_; }

private:
    void observerCallback();

    platform::Platform& platform_;
    ChangeHandler onChange_;
    std::shared_ptr<platform::AXObserver> observer_;
    std::optional<platform::AXElement> dockApp_;
    platform::Subscription runningAppsObservation_;
    mutable std::mutex pidMutex_;
    qint32 pid_ = 0;
    qint32 boundPID_ = 0;
    int rebindRetriesRemaining_ = 0;
};

}  // namespace quellarix
