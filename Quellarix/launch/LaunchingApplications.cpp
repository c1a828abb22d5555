#include "Quellarix/launch/LaunchingApplications.h"

#include "Platform/exec/Queue.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <algorithm>
#include <chrono>

namespace quellarix {

LaunchingApplications::LaunchingApplications(platform::Queue& mainQueue, const WindowTracker& tracker)
    : mainQueue_(mainQueue), tracker_(tracker) {}

LaunchingApplications::~LaunchingApplications() {
    for (const platform::WorkItem& work : std::as_const(timeouts_)) work.cancel();
}

bool LaunchingApplications::contains(const platform::RunningApplication& application) const {
    const qint32 pid = application.processIdentifier();
    return std::any_of(applications_.begin(), applications_.end(),
                       [pid](const platform::RunningApplicationRef& app) { return app->processIdentifier() == pid; });
}

bool LaunchingApplications::ignores(const platform::RunningApplication& application) const {
    return tracker_.isExcluded(application) || tracker_.isFloatingAgent(application);
}

bool LaunchingApplications::willLaunch(const platform::RunningApplicationRef& application) {
    if (!application || ignores(*application)) return false;
    if (contains(*application)) return false;
    auto applications = applications_;
    applications.append(application);
    setApplications(std::move(applications));
    scheduleTimeout(application->processIdentifier(), kWillLaunchTimeout);
    return true;
}

bool LaunchingApplications::launched(const platform::RunningApplicationRef& application) {
    if (!application || ignores(*application)) return false;
    if (contains(*application)) scheduleTimeout(application->processIdentifier(), kLaunchedTimeout);
    return true;
}

void LaunchingApplications::remove(qint32 pid) {
    cancelTimeout(pid);
    auto applications = applications_;
    applications.removeIf([pid](const platform::RunningApplicationRef& app) { return app->processIdentifier() == pid; });
    setApplications(std::move(applications));
}

void LaunchingApplications::scheduleTimeout(qint32 pid, double seconds) {
    cancelTimeout(pid);
    const std::weak_ptr<bool> alive = alive_;
    const auto delay = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(seconds));
    timeouts_.insert(pid, mainQueue_.postAfter(delay, [alive, this, pid] {
        if (alive.expired()) return;
        timeouts_.remove(pid);
        remove(pid);
    }));
}

void LaunchingApplications::cancelTimeout(qint32 pid) {
    const auto it = timeouts_.find(pid);
    if (it == timeouts_.end()) return;
    it->cancel();
    timeouts_.erase(it);
}

void LaunchingApplications::setApplications(QList<platform::RunningApplicationRef> applications) {
    if (applications == applications_) return;
    applications_ = std::move(applications);
    emit changed();
}

}  // namespace quellarix
