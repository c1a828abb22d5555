#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Timer.h"
#include "Quellarix/dock/DockBadgeRefreshChanges.h"
#include "Quellarix/facade/AppBadgeLookup.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AppBadgeState;
class AppWindowStates;
class DockBadgeStore;

// Keeps the system Dock's badge labels in the states the views read: single refreshes, a
// periodic batch poll with at most one batch in flight, the pause from a system wake until the
// tracker has recovered, and the clearing of every label when badges are turned off. Reads run
// in order on the badge queue; their results are applied on the main thread, and none after
// the engine has gone. Main thread.
class BadgeEngine : public QObject {
    Q_OBJECT

public:
    static constexpr double kDefaultPollInterval = 5.0;
    static constexpr double kMinimumPollInterval = 1.0;

    // The pids a poll reads first, in order.
    using TrackedPIDs = std::function<QList<qint32>()>;

    BadgeEngine(platform::Platform& platform, std::shared_ptr<DockBadgeStore> store, AppWindowStates& windowStates,
                TrackedPIDs trackedPIDs);
    ~BadgeEngine() override;

    bool trackingEnabled() const { return trackingEnabled_; }
    // Off stops the poll and clears every label once the refreshes already queued are done;
    // on polls once and leaves the timer to whoever runs the engine.
    void setTrackingEnabled(bool enabled);
    double pollInterval() const { return pollInterval_; }
    // A change while polling restarts the poll with the new period.
    void setPollInterval(double seconds);

    bool isPolling() const { return pollTimer_.isValid(); }
    bool refreshInFlight() const { return refreshInFlight_; }
    bool shouldResumePollingAfterWake() const { return shouldResumePollingAfterWake_; }

    // The same object per key for the life of the engine; a new one reads its badge once.
    std::shared_ptr<AppBadgeState> stateForBundleIdentifier(const QString& bundleIdentifier);
    std::shared_ptr<AppBadgeState> stateForBundleURL(const QUrl& url);

    // Polls now, then every interval (at least a second).
    void startPolling();
    void stopPolling();
    // One batch over the tracked pids, the other pids with a window state and every badge
    // state's key; skipped while one is in flight.
    void poll();
    // Single refreshes: not limited, queued behind any poll.
    void refreshPID(qint32 pid);
    void refreshBundleIdentifier(const QString& bundleIdentifier);
    void refreshBundleURL(const QUrl& url);

    // The Dock's items may have changed (an application launched).
    void invalidateElementCache();
    // The process has gone.
    void forget(qint32 pid);

    // The poll pauses from the wake until the recovery, then reads every label afresh and
    // resumes; only a poll that ran at the wake resumes.
    void handleSystemWoke();
    void handleWakeRecoveryCompleted();

signals:
    void trackingEnabledChanged(bool enabled);
    void pollIntervalChanged(double seconds);

private:
    void stopPollingClearingResume(bool clearResume);
    void scheduleClearing(quint64 generation);
    void clearAfterDisable();
    // Tracked pids, then (optionally) the other pids with a window state.
    QList<qint32> pollPIDs(bool withStatePIDs) const;
    QList<QString> bundleIdentifiers() const;
    QList<QUrl> bundleURLs() const;
    // After a batch refresh: the states whose labels changed.
    void applyChanges(const DockBadgeRefreshChanges& changes);
    void bumpState(const AppBadgeLookup& lookup);
    // An application's launcher count changed: its processes and identities are read again
    // while the poll runs, without waiting for the next tick.
    void refreshLauncherEntry(const QString& desktopId);
    platform::Queue& mainQueue() const;

    platform::Platform& platform_;
    const std::shared_ptr<DockBadgeStore> store_;
    platform::Queue& badgeQueue_;
    AppWindowStates& windowStates_;
    const TrackedPIDs trackedPIDs_;

    bool trackingEnabled_ = true;
    double pollInterval_ = kDefaultPollInterval;
    QHash<AppBadgeLookup, std::shared_ptr<AppBadgeState>> states_;
    platform::Timer pollTimer_;
    bool refreshInFlight_ = false;
    quint64 trackingGeneration_ = 0;
    bool shouldResumePollingAfterWake_ = false;
    // Held weakly by queued work: the results of reads still queued at the end are dropped.
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::Subscription launcherChanges_;
};

}  // namespace quellarix
