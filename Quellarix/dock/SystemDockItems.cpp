#include "Quellarix/dock/SystemDockItems.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/dock/DockHandoffTracker.h"
#include "Quellarix/dock/OrphanedWindowTracker.h"
#include "Quellarix/store/WindowRepository.h"

namespace quellarix {

SystemDockItems::SystemDockItems(platform::Platform& platform, std::weak_ptr<const WindowRepository> repository)
    : platform_(platform),
      orphanedWindows_(OrphanedWindowTracker::create(platform_)),
      handoff_(DockHandoffTracker::create(platform_)) {
    // The reader tests exclusion off the main thread; the store reads under its own lock.
    orphanedWindows_->setExclusionTest([repository = std::move(repository)](qint32 pid) {
        const auto store = repository.lock();
        return store && store->isIgnoredOrExcluded(pid);
    });
    platform::Queue& main = platform_.executor().main();
    const std::weak_ptr<bool> alive = alive_;
    subscriptions_.push_back(orphanedWindows_->subscribe(main, [alive, this](const QList<DockMinimizedWindow>& windows) {
        if (alive.expired() || orphanedMinimizedWindows_ == windows) return;
        orphanedMinimizedWindows_ = windows;
        emit orphanedMinimizedWindowsChanged();
    }));
    subscriptions_.push_back(handoff_->subscribe(main, [alive, this](const QList<DockHandoffItem>& items) {
        if (alive.expired() || handoffItems_ == items) return;
        handoffItems_ = items;
        emit handoffItemsChanged();
    }));
}

SystemDockItems::~SystemDockItems() {
    subscriptions_.clear();
    stop();
}

void SystemDockItems::setTracksOrphanedMinimizedWindows(bool tracks) {
    if (tracksOrphanedMinimizedWindows_ == tracks) return;
    tracksOrphanedMinimizedWindows_ = tracks;
    if (started_) tracks ? orphanedWindows_->start() : orphanedWindows_->stop();
    emit tracksOrphanedMinimizedWindowsChanged(tracks);
}

void SystemDockItems::setTracksHandoff(bool tracks) {
    if (tracksHandoff_ == tracks) return;
    tracksHandoff_ = tracks;
    if (started_) tracks ? handoff_->start() : handoff_->stop();
    emit tracksHandoffChanged(tracks);
}

void SystemDockItems::setCaptureSettings(WindowCaptureQuality quality, int resolutionScale) {
    orphanedWindows_->setPreviewCaptureQuality(quality);
    orphanedWindows_->setPreviewResolutionScale(resolutionScale);
}

void SystemDockItems::start() {
    started_ = true;
    if (tracksOrphanedMinimizedWindows_) orphanedWindows_->start();
    if (tracksHandoff_) handoff_->start();
}

void SystemDockItems::stop() {
    started_ = false;
    orphanedWindows_->stop();
    handoff_->stop();
}

void SystemDockItems::restoreOrphanedMinimizedWindow(const QString& id) { orphanedWindows_->restore(id); }

void SystemDockItems::openHandoffItem(const QString& id) { handoff_->open(id); }

platform::Task<void> SystemDockItems::refreshOrphanedMinimizedWindows() {
    const std::shared_ptr<OrphanedWindowTracker> reader = orphanedWindows_;
    co_await platform::on(platform_.executor().main());
    reader->scheduleRebuild();
}

platform::Task<void> SystemDockItems::refreshHandoffItems() {
    const std::shared_ptr<DockHandoffTracker> reader = handoff_;
    co_await platform::on(platform_.executor().main());
    reader->scheduleRebuild();
}

}  // namespace quellarix
