#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/system/ProcessEvent.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class Platform;
struct WorkspaceNotification;
}  // namespace platform

namespace quellarix {

// Turns the workspace's running applications into one stream of ProcessEvent values. Counts
// the regular applications and the floating agents named by bundle identifier, and keeps the
// frontmost regular application. Main thread: events are emitted there, synchronously; only
// isFloatingAgent and the three application lists may be read from other threads.
class ProcessWatcher : public QObject {
    Q_OBJECT

public:
    // Starts observing at once; regular applications running now produce no launch events.
    explicit ProcessWatcher(QObject* parent = nullptr);
    explicit ProcessWatcher(platform::Platform& platform, QObject* parent = nullptr);
    ~ProcessWatcher() override;

    // Sets the observers up again; does nothing while they are in place.
    void start();

    // The last activated regular application (the workspace's frontmost one at construction).
    platform::RunningApplicationRef frontmostApplication() const { return frontmostApplication_; }

    // The workspace's running applications with the regular policy, in its order.
    QList<platform::RunningApplicationRef> regularApplications() const;
    // The running applications whose bundle identifier is a floating agent's, in its order.
    QList<platform::RunningApplicationRef> floatingAgentApplications() const;
    bool isFloatingAgent(const platform::RunningApplication& application) const;

    QSet<QString> floatingAgentBundleIDs() const;
    // Takes effect from the next reconciliation of the running list.
    void setFloatingAgentBundleIDs(QSet<QString> bundleIDs);

signals:
    void events(const quellarix::ProcessEvent& event);

private:
    // An application whose activation policy or launch completion is being watched.
    struct PolicyObservation {
        platform::RunningApplicationRef app;
        platform::Subscription token;
        platform::WorkItem timeout;  // cancelled with the observation
    };
    using PendingMap = std::map<qint32, PolicyObservation>;

    void setupObservers();
    void stopObserving();
    void applicationDidActivate(const platform::WorkspaceNotification& notification);
    void applicationDidDeactivate(const platform::WorkspaceNotification& notification);
    void reconcileRunningApplications();
    void handleNewApplication(const platform::RunningApplicationRef& app);
    void observeActivationPolicy(const platform::RunningApplicationRef& app);
    void finishedLaunchingChanged(const platform::RunningApplicationRef& app, qint32 pid);
    void finishLaunchingTimedOut(qint32 pid);
    void activationPolicyChanged(const platform::RunningApplicationRef& app);
    void activationPolicyTimedOut(qint32 pid);
    bool counts(const platform::RunningApplication& app) const;
    void send(ProcessEvent::Payload payload);

    platform::Platform& platform_;
    std::vector<platform::Subscription> observations_;
    platform::Subscription runningAppsObservation_;
    QSet<qint32> knownPIDs_;
    PendingMap pendingPolicyObservations_;
    PendingMap pendingFinishObservations_;
    std::unordered_map<const platform::RunningApplication*, std::pair<platform::RunningApplicationRef, qint32>>
        pidsByIdentity_;
    platform::RunningApplicationRef frontmostApplication_;

    mutable std::mutex floatingAgentMutex_;  // the tracker reads the set from its event tasks
    QSet<QString> floatingAgentBundleIDs_;
};

}  // namespace quellarix
