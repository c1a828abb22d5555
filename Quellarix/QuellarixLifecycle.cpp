#include "Quellarix/Quellarix.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/system/AppSwitcherObserver.h"
#include "Quellarix/tracking/WindowTracker.h"

namespace quellarix {

void Quellarix::startTracking() {
    // Deliberately not guarded: a second call runs the sequence again; each part is idempotent.
    setIsTrackingActive(true);
    tracker_->startTracking();
    dockItems_->start();
    if (tracksProcessSwitcher_) appSwitcherObserver_->start();
}

void Quellarix::stopTracking() {
    setIsTrackingActive(false);
    badges_->stopPolling();
    // Every reader, whatever its flag says.
    dockItems_->stop();
    appSwitcherObserver_->stop();
    tracker_->stopTracking();
}

void Quellarix::startBadgePolling() { badges_->startPolling(); }

void Quellarix::stopBadgePolling() { badges_->stopPolling(); }

void Quellarix::pollBadges() { badges_->poll(); }

void Quellarix::refreshAppBadge(qint32 pid) { badges_->refreshPID(pid); }

void Quellarix::refreshBundleIdentifierBadge(const QString& bundleIdentifier) {
    badges_->refreshBundleIdentifier(bundleIdentifier);
}

void Quellarix::refreshBundleURLBadge(const QUrl& url) { badges_->refreshBundleURL(url); }

void Quellarix::setIsTrackingActive(bool active) {
    if (isTrackingActive_ == active) return;
    isTrackingActive_ = active;
    emit isTrackingActiveChanged(active);
}

void Quellarix::setTracksOrphanedMinimizedWindows(bool tracks) { dockItems_->setTracksOrphanedMinimizedWindows(tracks); }

void Quellarix::setTracksHandoff(bool tracks) { dockItems_->setTracksHandoff(tracks); }

void Quellarix::setTracksProcessSwitcher(bool tracks) {
    if (tracksProcessSwitcher_ == tracks) return;
    tracksProcessSwitcher_ = tracks;
    if (isTrackingActive_) tracks ? appSwitcherObserver_->start() : appSwitcherObserver_->stop();
    emit tracksProcessSwitcherChanged(tracks);
}

void Quellarix::beginProcessSwitcherProbe() {
    if (tracksProcessSwitcher_) appSwitcherObserver_->beginProbe();
}

void Quellarix::cancelProcessSwitcherProbe() {
    if (tracksProcessSwitcher_) appSwitcherObserver_->cancelProbe();
}

platform::Subscription Quellarix::appSwitcherEvents(std::function<void(const AppSwitcherEvent&)> receiver) {
    return appSwitcherObserver_->subscribeEvents(std::move(receiver));
}

void Quellarix::setProcessSwitcherSelection(const std::optional<AppSwitcherSelection>& selection) {
    if (processSwitcherSelection_ == selection) return;
    processSwitcherSelection_ = selection;
    emit processSwitcherSelectionChanged();
}

void Quellarix::connectProcessSwitcher() {
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    subscriptions_.push_back(appSwitcherObserver_->subscribeSelection(
        mainQueue(), [weak](const std::optional<AppSwitcherSelection>& selection) {
            if (const auto self = weak.lock()) self->setProcessSwitcherSelection(selection);
        }));
}

void Quellarix::restoreOrphanedMinimizedWindow(const QString& id) { dockItems_->restoreOrphanedMinimizedWindow(id); }

void Quellarix::openHandoffItem(const QString& id) { dockItems_->openHandoffItem(id); }

platform::Task<void> Quellarix::refreshOrphanedMinimizedWindows() { return dockItems_->refreshOrphanedMinimizedWindows(); }

platform::Task<void> Quellarix::refreshHandoffItems() { return dockItems_->refreshHandoffItems(); }

}  // namespace quellarix
