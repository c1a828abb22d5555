#include "Quellarix/tracking/ApplicationExclusion.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ProcessWatcher.h"
#include "Quellarix/tracking/AccessibilityEventHandler.h"
#include "Quellarix/tracking/AccessibilityWatcherAttacher.h"
#include "Quellarix/tracking/DiscoveryPasses.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <utility>

namespace quellarix {

ApplicationExclusion::ApplicationExclusion(WindowTracker& tracker, platform::Platform& platform,
                                           WindowRepository& repository, WindowEventPublisher& publisher,
                                           ProcessWatcher& processWatcher, AccessibilityWatcherAttacher& watchers,
                                           AccessibilityEventHandler& windowEvents, platform::Queue& globalQueue)
    : tracker_(tracker), platform_(platform), repository_(repository), publisher_(publisher),
      processWatcher_(processWatcher), watchers_(watchers), windowEvents_(windowEvents), globalQueue_(globalQueue) {}

QSet<QString> ApplicationExclusion::excludedBundleIDs() const {
    std::lock_guard lock(mutex_);
    return excludedBundleIDs_;
}

bool ApplicationExclusion::isExcluded(const platform::RunningApplication& application) const {
    const std::optional<QString> bundleID = application.bundleIdentifier();
    std::lock_guard lock(mutex_);
    return !excludedBundleIDs_.isEmpty() && bundleID && excludedBundleIDs_.contains(*bundleID);
}

QSet<qint32> ApplicationExclusion::excludedPIDs(const QList<platform::RunningApplicationRef>& apps) const {
    const QSet<QString> excluded = excludedBundleIDs();
    QSet<qint32> pids;
    if (excluded.isEmpty()) return pids;
    for (const auto& app : apps) {
        const std::optional<QString> bundleID = app->bundleIdentifier();
        if (bundleID && excluded.contains(*bundleID)) pids.insert(app->processIdentifier());
    }
    return pids;
}

void ApplicationExclusion::excludeRunning(const QList<platform::RunningApplicationRef>& apps) {
    if (excludedBundleIDs().isEmpty()) return;
    const QSet<qint32> excluded = excludedPIDs(apps);
    repository_.setExcludedPIDs(WindowRepository::PIDSet(excluded.begin(), excluded.end()));
}

void ApplicationExclusion::setExcludedBundleIDs(QSet<QString> ids) {
    {
        std::lock_guard lock(mutex_);
        excludedBundleIDs_ = std::move(ids);
    }
    const WindowRepository::PIDSet old = repository_.excludedPIDs();
    const QSet<qint32> computed = excludedPIDs(processWatcher_.regularApplications());
    const WindowRepository::PIDSet current(computed.begin(), computed.end());
    repository_.setExcludedPIDs(current);

    for (const qint32 pid : current) {
        if (old.contains(pid)) continue;
        watchers_.detach(pid);
        windowEvents_.forgetFocus(pid);
        const std::vector<CapturedWindow> taken = repository_.windows(pid);
        repository_.removeApplication(pid);
        repository_.ensureEntry(pid);
        publisher_.sendDisappeared(taken);
        Logger::info(QStringLiteral("App excluded from accessibility"),
                     QStringLiteral("pid=%1, purgedWindows=%2").arg(pid).arg(taken.size()));
    }

    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    for (const qint32 pid : old) {
        if (current.contains(pid)) continue;
        const platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
        if (!app || app->isTerminated()) continue;
        watchers_.attach(pid, QStringLiteral("exclusionLifted"));
        globalQueue_.post([weak, this, app] {
            const auto tracker = weak.lock();
            if (!tracker) return;
            platform::spawn(globalQueue_, DiscoveryPasses::trackDroppingResult(weak, app));
        });
    }
}

}  // namespace quellarix
