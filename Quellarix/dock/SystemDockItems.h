#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Quellarix/dock/DockHandoffItem.h"
#include "Quellarix/dock/DockMinimizedWindow.h"
#include "Quellarix/windowserver/WindowCaptureQuality.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace platform {
class Platform;
}

namespace quellarix {

class DockHandoffTracker;
class OrphanedWindowTracker;
class WindowRepository;

// The system Dock's items the library follows besides badges: the minimized windows the Dock
// keeps, and Handoff items. Each reader runs while the items are started and its switch is on;
// stop() stops both whatever their switches say. The readers' lists arrive on the main queue
// and are announced when they differ. Main thread.
class SystemDockItems : public QObject {
    Q_OBJECT

public:
    // The minimized-window reader skips the windows of pids the store ignores or excludes.
    SystemDockItems(platform::Platform& platform, std::weak_ptr<const WindowRepository> repository);
    ~SystemDockItems() override;

    bool tracksOrphanedMinimizedWindows() const { return tracksOrphanedMinimizedWindows_; }
    void setTracksOrphanedMinimizedWindows(bool tracks);
    bool tracksHandoff() const { return tracksHandoff_; }
    void setTracksHandoff(bool tracks);
    // The minimized-window reader captures its previews with these.
    void setCaptureSettings(WindowCaptureQuality quality, int resolutionScale);

    void start();
    void stop();

    // In first-seen order.
    const QList<DockMinimizedWindow>& orphanedMinimizedWindows() const { return orphanedMinimizedWindows_; }
    const QList<DockHandoffItem>& handoffItems() const { return handoffItems_; }
    void restoreOrphanedMinimizedWindow(const QString& id);
    void openHandoffItem(const QString& id);
    platform::Task<void> refreshOrphanedMinimizedWindows();
    platform::Task<void> refreshHandoffItems();

signals:
    void tracksOrphanedMinimizedWindowsChanged(bool tracks);
    void tracksHandoffChanged(bool tracks);
    void orphanedMinimizedWindowsChanged();
    void handoffItemsChanged();

private:
    platform::Platform& platform_;
    const std::shared_ptr<OrphanedWindowTracker> orphanedWindows_;
    const std::shared_ptr<DockHandoffTracker> handoff_;
    bool started_ = false;
    bool tracksOrphanedMinimizedWindows_ = true;
    bool tracksHandoff_ = true;
    QList<DockMinimizedWindow> orphanedMinimizedWindows_;
    QList<DockHandoffItem> handoffItems_;
    std::vector<platform::Subscription> subscriptions_;
    // Held weakly by the readers' deliveries.
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quellarix
