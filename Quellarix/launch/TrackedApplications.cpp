#include "Quellarix/launch/TrackedApplications.h"

#include "Platform/core/Platform.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/launch/LaunchingApplications.h"
#include "Quellarix/store/WindowRepository.h"

#include <QHash>

namespace quellarix {

namespace {

std::vector<qint32> pidsOf(const QList<platform::RunningApplicationRef>& applications) {
    std::vector<qint32> pids;
    pids.reserve(applications.size());
    for (const auto& app : applications) pids.push_back(app->processIdentifier());
    return pids;
}

}  // namespace

TrackedApplications::TrackedApplications(platform::Platform& platform, const WindowRepository& repository,
                                         const LaunchingApplications& launching)
    : platform_(platform), repository_(repository), launching_(launching) {}

QList<qint32> TrackedApplications::pids() const {
    QList<qint32> pids;
    for (const auto& app : applications_) pids.append(app->processIdentifier());
    return pids;
}

void TrackedApplications::refresh() {
    const std::vector<qint32> entryPIDs = repository_.entryPIDs();  // ascending
    if (entryPIDs == lastEntryPIDs_) return;

    QHash<qint32, platform::RunningApplicationRef> known;
    for (const auto& app : std::as_const(applications_)) known.insert(app->processIdentifier(), app);
    for (const auto& app : launching_.applications())
        if (!known.contains(app->processIdentifier())) known.insert(app->processIdentifier(), app);

    QList<platform::RunningApplicationRef> result;
    bool needsRetry = false;
    for (const qint32 pid : entryPIDs) {
        platform::RunningApplicationRef app = known.value(pid);
        const bool wasKnown = bool(app);
        if (!app) app = platform_.workspace().runningApplication(pid);
        if (!app) {
            // Alive but not yet listed: recompute next time instead of trusting the cache.
            if (platform_.processInfo().exists(pid)) needsRetry = true;
            continue;
        }
        if (app->activationPolicy() == platform::RunningApplication::ActivationPolicy::regular) {
            result.append(app);
        } else if (!app->isTerminated() && !wasKnown) {
            needsRetry = true;  // its policy may still turn regular
        }
    }
    lastEntryPIDs_ = needsRetry ? std::vector<qint32>{} : entryPIDs;
    if (pidsOf(result) != pidsOf(applications_)) setApplications(std::move(result));
}

void TrackedApplications::refreshWindowedPIDs() {
    const WindowRepository::PIDSet tracked = repository_.trackedPIDs();
    QSet<qint32> pids(tracked.begin(), tracked.end());
    if (pids == windowedPIDs_) return;
    windowedPIDs_ = std::move(pids);
    emit windowedPIDsChanged();
}

void TrackedApplications::remove(qint32 pid) {
    lastEntryPIDs_.clear();
    auto applications = applications_;
    applications.removeIf([pid](const platform::RunningApplicationRef& app) { return app->processIdentifier() == pid; });
    setApplications(std::move(applications));
}

void TrackedApplications::setApplications(QList<platform::RunningApplicationRef> applications) {
    if (applications == applications_) return;
    applications_ = std::move(applications);
    emit applicationsChanged();
}

}  // namespace quellarix
