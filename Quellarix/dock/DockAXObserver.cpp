#include "Quellarix/dock/DockAXObserver.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/AXObserver.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/dock/DockAccessibility.h"

namespace quellarix {

std::shared_ptr<DockAXObserver> DockAXObserver::create(platform::Platform& platform) {
    return std::make_shared<DockAXObserver>(Passkey{}, platform);
}

DockAXObserver::DockAXObserver(Passkey, platform::Platform& platform) : platform_(platform) {}

// Owners unbind first; dropping the observer object is enough to end its deliveries.
DockAXObserver::~DockAXObserver() = default;

void DockAXObserver::start(ChangeHandler onChange) {
    onChange_ = std::move(onChange);
    bind();
    runningAppsObservation_.cancel();
    std::weak_ptr<DockAXObserver> weak = weak_from_this();
    runningAppsObservation_ =
        platform_.workspace().onRunningApplicationsChanged(platform_.executor().main(), [weak] {
            if (auto self = weak.lock()) self->runningApplicationsChanged();
        });
    rebindRetriesRemaining_ = kRebindRetries;
    rebindIfNeeded();
}

void DockAXObserver::stop() {
    unbind();
    runningAppsObservation_.cancel();
    runningAppsObservation_ = {};
}

void DockAXObserver::bind() {
    unbind();
    const qint32 dockPID = dock::dockProcessID(platform_);
    if (dockPID == 0) return;
    {
        std::lock_guard lock(pidMutex_);
        pid_ = dockPID;
    }
    platform::AX& ax = platform_.ax();
    dockApp_ = ax.createApplication(dockPID);

    // The platform delivers on the main queue; the weak hold stands in for the unretained
    // context, valid only while this object lives.
    std::weak_ptr<DockAXObserver> weak = weak_from_this();
    auto created = ax.createObserver(dockPID, [weak](const platform::AXElement&, const QString&) {
        if (auto self = weak.lock()) self->observerCallback();
    });
    if (!created || !*created) return;
    observer_ = *created;
    const platform::AXError added = observer_->addNotification(*dockApp_, QString(platform::kAXCreatedNotification));
    const platform::AXError destroyed =
        observer_->addNotification(*dockApp_, QString(platform::kAXUIElementDestroyedNotification));
    if (added != platform::AXError::success || destroyed != platform::AXError::success) {
        unbind();
        return;
    }
    boundPID_ = dockPID;
}

void DockAXObserver::unbind() {
    boundPID_ = 0;
    if (observer_ && dockApp_) {
        observer_->removeNotification(*dockApp_, QString(platform::kAXCreatedNotification));
        observer_->removeNotification(*dockApp_, QString(platform::kAXUIElementDestroyedNotification));
    }
    observer_.reset();
    dockApp_.reset();
}

void DockAXObserver::rebindIfNeeded() {
    if (!isStarted()) return;
    if (boundPID_ != 0 && platform_.processInfo().exists(boundPID_)) return;
    const qint32 newPID = currentDockPID(platform_);
    if (newPID == 0 || newPID == boundPID_) return;
    bind();
    if (boundPID_ == newPID) {
        if (onChange_) onChange_();
        return;
    }
    if (rebindRetriesRemaining_ < 1) return;
    --rebindRetriesRemaining_;
    std::weak_ptr<DockAXObserver> weak = weak_from_this();
    platform_.executor().main().postAfter(kRebindRetryDelay, [weak] {
        if (auto self = weak.lock()) self->rebindIfNeeded();
    });
}

void DockAXObserver::runningApplicationsChanged() {
    // Delivered on the main queue already; the reset and the attempt run there.
    rebindRetriesRemaining_ = kRebindRetries;
    rebindIfNeeded();
}

std::optional<platform::AXElement> DockAXObserver::dockListElement() const {
    qint32 dockPID = pid();
    if (dockPID == 0) dockPID = currentDockPID(platform_);
    if (dockPID == 0) return std::nullopt;
    return dock::firstListChild(platform_.ax().createApplication(dockPID));
}

qint32 DockAXObserver::currentDockPID(platform::Platform& platform) {
    // The lookup by identifier; the workspace offers only its full list, filtered here.
    return dock::dockProcessID(platform);
}

qint32 DockAXObserver::pid() const {
    std::lock_guard lock(pidMutex_);
    return pid_;
}

void DockAXObserver::observerCallback() {
    if (onChange_) onChange_();
}

}  // namespace quellarix
