#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/workspace/Workspace.h"

#include <memory>

namespace platform::sim {

class Desktop;

// The workspace of the simulated desktop. It keeps one SimRunningApplication per launch and
// turns the desktop's events into workspace notifications and key-value observations, posted
// onto the queues the subscribers gave:
// - launch: the list changes and will-launch; isFinishedLaunching, then did-launch;
// - termination: isTerminated, the list changes, did-terminate;
// - activation: the previous application's isActive and did-deactivate, then the new one's
//   isActive and did-activate;
// - hiding, activation policy, space changes, sleep and wake (did-wake, then screens-did-wake).
// openURL records "workspace.openURL" {url} in the journal.
class SimWorkspace final : public Workspace {
public:
    explicit SimWorkspace(std::shared_ptr<Desktop> desktop);
    ~SimWorkspace() override;
    SimWorkspace(const SimWorkspace&) = delete;
    SimWorkspace& operator=(const SimWorkspace&) = delete;

    QList<RunningApplicationRef> runningApplications() override;
    RunningApplicationRef frontmostApplication() override;
    RunningApplicationRef runningApplication(qint32 pid) override;

    Subscription onRunningApplicationsChanged(Queue& queue, Cb<> callback) override;
    Subscription observe(const QString& notification, Queue& queue, Cb<WorkspaceNotification> callback) override;

    bool openURL(const QUrl& url) override;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    Subscription desktopEvents_;
};

}  // namespace platform::sim
