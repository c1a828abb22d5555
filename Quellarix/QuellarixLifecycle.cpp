#include "Quellarix/Quellarix.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/dock/DockHandoffTracker.h"
#include "Quellarix/dock/OrphanedWindowTracker.h"
#include "Quellarix/system/AppSwitcherObserver.h"
#include "Quellarix/tracking/WindowTracker.h"

namespace quellarix {

void Quellarix::startTracking() {
    // Deliberately not guarded: a second call runs the sequence again; each part is idempotent.
    setIsTrackingActive(true);
    tracker_->startTracking();
    if (tracksOrphanedMinimizedWindows_) startOrphanedWindowTracker();
    if (tracksHandoff_) startHandoffTracker();
    if (tracksProcessSwitcher_) appSwitcherObserver_->start();
}

void Quellarix::stopTracking() {
    setIsTrackingActive(false);
    stopBadgePollingClearingResume(true);
    // Every reader, whatever its flag says.
    stopOrphanedWindowTracker();
    stopHandoffTracker();
    appSwitcherObserver_->stop();
    tracker_->stopTracking();
}

void Quellarix::setIsTrackingActive(bool active) {
    if (isTrackingActive_ == active) return;
    isTrackingActive_ = active;
    emit isTrackingActiveChanged(active);
}

void Quellarix::setTracksOrphanedMinimizedWindows(bool tracks) {
    if (tracksOrphanedMinimizedWindows_ == tracks) return;
    tracksOrphanedMinimizedWindows_ = tracks;
    if (isTrackingActive_) tracks ? startOrphanedWindowTracker() : stopOrphanedWindowTracker();
    emit tracksOrphanedMinimizedWindowsChanged(tracks);
}

void Quellarix::setTracksHandoff(bool tracks) {
    if (tracksHandoff_ == tracks) return;
    tracksHandoff_ = tracks;
    if (isTrackingActive_) tracks ? startHandoffTracker() : stopHandoffTracker();
    emit tracksHandoffChanged(tracks);
}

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

void Quellarix::connectDockSources() {
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    subscriptions_.push_back(
        orphanedWindowTracker_->subscribe(mainQueue(), [weak](const QList<DockMinimizedWindow>& windows) {
            const auto self = weak.lock();
            if (!self || self->orphanedMinimizedWindows_ == windows) return;
            self->orphanedMinimizedWindows_ = windows;
            emit self->orphanedMinimizedWindowsChanged();
        }));
    subscriptions_.push_back(dockHandoffTracker_->subscribe(mainQueue(), [weak](const QList<DockHandoffItem>& items) {
        const auto self = weak.lock();
        if (!self || self->handoffItems_ == items) return;
        self->handoffItems_ = items;
        emit self->handoffItemsChanged();
    }));
    subscriptions_.push_back(appSwitcherObserver_->subscribeSelection(
        mainQueue(), [weak](const std::optional<AppSwitcherSelection>& selection) {
            if (const auto self = weak.lock()) self->setProcessSwitcherSelection(selection);
        }));
}

void Quellarix::applyCaptureSettingsToDockReaders() {
    orphanedWindowTracker_->setPreviewCaptureQuality(previewCaptureQuality_);
    orphanedWindowTracker_->setPreviewResolutionScale(previewResolutionScale_);
}

void Quellarix::startOrphanedWindowTracker() { orphanedWindowTracker_->start(); }
void Quellarix::stopOrphanedWindowTracker() { orphanedWindowTracker_->stop(); }
void Quellarix::startHandoffTracker() { dockHandoffTracker_->start(); }
void Quellarix::stopHandoffTracker() { dockHandoffTracker_->stop(); }

void Quellarix::restoreOrphanedMinimizedWindow(const QString& id) { orphanedWindowTracker_->restore(id); }

void Quellarix::openHandoffItem(const QString& id) { dockHandoffTracker_->open(id); }

platform::Task<void> Quellarix::refreshOrphanedMinimizedWindows() {
    const std::shared_ptr<OrphanedWindowTracker> reader = orphanedWindowTracker_;
    co_await platform::on(mainQueue());
    reader->scheduleRebuild();
}

platform::Task<void> Quellarix::refreshHandoffItems() {
    const std::shared_ptr<DockHandoffTracker> reader = dockHandoffTracker_;
    co_await platform::on(mainQueue());
    reader->scheduleRebuild();
}

}  // namespace quellarix
