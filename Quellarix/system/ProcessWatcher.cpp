#include "Quellarix/system/ProcessWatcher.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Platform/workspace/WorkspaceNotification.h"

#include <QPointer>

#include <chrono>

namespace quellarix {

namespace {

using namespace std::chrono_literals;
using platform::RunningApplication;
using platform::RunningApplicationRef;

constexpr auto kFinishLaunchingTimeout = 30s;
constexpr auto kActivationPolicyTimeout = 120s;

bool isRegular(const RunningApplication& app) {
    return app.activationPolicy() == RunningApplication::ActivationPolicy::regular;
}

void invalidate(std::map<qint32, auto>& pending, qint32 pid) {
    const auto it = pending.find(pid);
    if (it == pending.end()) return;
    it->second.token.cancel();
    it->second.timeout.cancel();
    pending.erase(it);
}

}  // namespace

ProcessWatcher::ProcessWatcher(QObject* parent) : ProcessWatcher(platform::Platform::current(), parent) {}

ProcessWatcher::ProcessWatcher(platform::Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform), frontmostApplication_(platform.workspace().frontmostApplication()) {
    setupObservers();
}

ProcessWatcher::~ProcessWatcher() {
    stopObserving();
}

void ProcessWatcher::start() {
    if (observations_.empty()) setupObservers();
}

QList<RunningApplicationRef> ProcessWatcher::regularApplications() const {
    QList<RunningApplicationRef> result;
    for (const auto& app : platform_.workspace().runningApplications())
        if (app && isRegular(*app)) result.append(app);
    return result;
}

QList<RunningApplicationRef> ProcessWatcher::floatingAgentApplications() const {
    const QSet<QString> agents = floatingAgentBundleIDs();
    QList<RunningApplicationRef> result;
    if (agents.isEmpty()) return result;
    for (const auto& app : platform_.workspace().runningApplications()) {
        if (!app) continue;
        const auto bundleID = app->bundleIdentifier();
        if (bundleID && agents.contains(*bundleID)) result.append(app);
    }
    return result;
}

bool ProcessWatcher::isFloatingAgent(const RunningApplication& application) const {
    const auto bundleID = application.bundleIdentifier();
    if (!bundleID) return false;
    std::lock_guard lock(floatingAgentMutex_);
    return floatingAgentBundleIDs_.contains(*bundleID);
}

QSet<QString> ProcessWatcher::floatingAgentBundleIDs() const {
    std::lock_guard lock(floatingAgentMutex_);
    return floatingAgentBundleIDs_;
}

void ProcessWatcher::setFloatingAgentBundleIDs(QSet<QString> bundleIDs) {
    std::lock_guard lock(floatingAgentMutex_);
    floatingAgentBundleIDs_ = std::move(bundleIDs);
}

bool ProcessWatcher::counts(const RunningApplication& app) const {
    return isRegular(app) || isFloatingAgent(app);
}

void ProcessWatcher::send(ProcessEvent::Payload payload) {
    emit events(ProcessEvent{std::move(payload)});
}

void ProcessWatcher::setupObservers() {
    for (const auto& app : regularApplications()) knownPIDs_.insert(app->processIdentifier());

    platform::Workspace& workspace = platform_.workspace();
    platform::Queue& main = platform_.executor().main();
    QPointer<ProcessWatcher> self(this);
    observations_.push_back(workspace.observe(platform::NSWorkspaceDidActivateApplicationNotification, main,
                                              [self](const platform::WorkspaceNotification& n) {
                                                  if (self) self->applicationDidActivate(n);
                                              }));
    observations_.push_back(workspace.observe(platform::NSWorkspaceDidDeactivateApplicationNotification, main,
                                              [self](const platform::WorkspaceNotification& n) {
                                                  if (self) self->applicationDidDeactivate(n);
                                              }));
    observations_.push_back(workspace.observe(platform::NSWorkspaceActiveSpaceDidChangeNotification, main,
                                              [self](const platform::WorkspaceNotification&) {
                                                  if (self) self->send(ProcessEvent::SpaceChanged{});
                                              }));
    runningAppsObservation_ = workspace.onRunningApplicationsChanged(main, [self, &main] {
        // Reconciled on a later turn of the main queue, as the list's observation is.
        main.post([self] {
            if (self) self->reconcileRunningApplications();
        });
    });
}

void ProcessWatcher::stopObserving() {
    for (auto& observation : observations_) observation.cancel();
    observations_.clear();
    runningAppsObservation_.cancel();
    for (auto* pending : {&pendingPolicyObservations_, &pendingFinishObservations_}) {
        for (auto& [pid, observation] : *pending) {
            observation.token.cancel();
            observation.timeout.cancel();
        }
        pending->clear();
    }
    pidsByIdentity_.clear();
}

void ProcessWatcher::applicationDidActivate(const platform::WorkspaceNotification& notification) {
    const RunningApplicationRef& app = notification.application;
    if (!app || !isRegular(*app)) return;
    frontmostApplication_ = app;
    send(ProcessEvent::ApplicationActivated{app});
}

void ProcessWatcher::applicationDidDeactivate(const platform::WorkspaceNotification& notification) {
    const RunningApplicationRef& app = notification.application;
    if (!app || !isRegular(*app)) return;
    send(ProcessEvent::ApplicationDeactivated{app});
}

void ProcessWatcher::reconcileRunningApplications() {
    const QList<RunningApplicationRef> running = platform_.workspace().runningApplications();
    QSet<qint32> currentPIDs;
    std::unordered_map<const RunningApplication*, bool> currentIdentities;

    for (const auto& app : running) {
        if (!app) continue;
        currentIdentities.emplace(app.get(), true);
        if (const auto known = pidsByIdentity_.find(app.get()); known != pidsByIdentity_.end()) {
            currentPIDs.insert(known->second.second);
            continue;
        }
        const qint32 pid = app->processIdentifier();
        pidsByIdentity_.emplace(app.get(), std::make_pair(app, pid));
        currentPIDs.insert(pid);
        if (knownPIDs_.contains(pid)) continue;
        if (counts(*app))
            handleNewApplication(app);
        else if (!pendingPolicyObservations_.contains(pid))
            observeActivationPolicy(app);
    }

    std::erase_if(pidsByIdentity_, [&](const auto& entry) { return !currentIdentities.contains(entry.first); });

    const QSet<qint32> terminated = knownPIDs_ - currentPIDs;
    for (const qint32 pid : terminated) {
        knownPIDs_.remove(pid);
        send(ProcessEvent::ApplicationTerminated{pid});
    }

    for (auto* pending : {&pendingPolicyObservations_, &pendingFinishObservations_}) {
        for (auto it = pending->begin(); it != pending->end();) {
            if (currentPIDs.contains(it->first)) {
                ++it;
                continue;
            }
            it->second.token.cancel();
            it->second.timeout.cancel();
            it = pending->erase(it);
        }
    }
}

void ProcessWatcher::handleNewApplication(const RunningApplicationRef& app) {
    const qint32 pid = app->processIdentifier();
    invalidate(pendingPolicyObservations_, pid);
    if (knownPIDs_.contains(pid)) return;
    knownPIDs_.insert(pid);

    if (app->isFinishedLaunching()) {
        send(ProcessEvent::ApplicationLaunched{app});
        return;
    }
    // A floating agent is no application the user launches: it is reported once it has
    // launched, and never as launching.
    if (isRegular(*app)) send(ProcessEvent::ApplicationWillLaunch{app});

    platform::Queue& main = platform_.executor().main();
    QPointer<ProcessWatcher> self(this);
    PolicyObservation observation;
    observation.app = app;
    observation.token = app->observe(RunningApplication::Property::isFinishedLaunching, main, [self, app, pid] {
        if (self) self->finishedLaunchingChanged(app, pid);
    });
    observation.timeout = main.postAfter(kFinishLaunchingTimeout, [self, pid] {
        if (self) self->finishLaunchingTimedOut(pid);
    });
    invalidate(pendingFinishObservations_, pid);
    pendingFinishObservations_.emplace(pid, std::move(observation));
}

void ProcessWatcher::finishedLaunchingChanged(const RunningApplicationRef& app, qint32 pid) {
    if (!app->isFinishedLaunching() || app->isTerminated()) return;
    const auto it = pendingFinishObservations_.find(pid);
    if (it == pendingFinishObservations_.end()) return;
    it->second.token.cancel();
    it->second.timeout.cancel();
    pendingFinishObservations_.erase(it);
    send(ProcessEvent::ApplicationLaunched{app});
}

void ProcessWatcher::finishLaunchingTimedOut(qint32 pid) {
    const auto it = pendingFinishObservations_.find(pid);
    if (it == pendingFinishObservations_.end()) return;
    const RunningApplicationRef app = it->second.app;
    it->second.token.cancel();
    pendingFinishObservations_.erase(it);
    if (!app->isTerminated()) send(ProcessEvent::ApplicationLaunched{app});
}

void ProcessWatcher::observeActivationPolicy(const RunningApplicationRef& app) {
    const qint32 pid = app->processIdentifier();
    platform::Queue& main = platform_.executor().main();
    QPointer<ProcessWatcher> self(this);
    PolicyObservation observation;
    observation.app = app;
    observation.token = app->observe(RunningApplication::Property::activationPolicy, main, [self, app] {
        if (self) self->activationPolicyChanged(app);
    });
    observation.timeout = main.postAfter(kActivationPolicyTimeout, [self, pid] {
        if (self) self->activationPolicyTimedOut(pid);
    });
    pendingPolicyObservations_.emplace(pid, std::move(observation));
}

void ProcessWatcher::activationPolicyChanged(const RunningApplicationRef& app) {
    if (isRegular(*app) && !app->isTerminated()) handleNewApplication(app);
}

void ProcessWatcher::activationPolicyTimedOut(qint32 pid) {
    const auto it = pendingPolicyObservations_.find(pid);
    if (it == pendingPolicyObservations_.end()) return;
    it->second.token.cancel();
    pendingPolicyObservations_.erase(it);
}

}  // namespace quellarix
