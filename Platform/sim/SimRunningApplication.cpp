#include "Platform/sim/SimRunningApplication.h"

#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"

namespace platform::sim {

SimRunningApplication::SimRunningApplication(std::weak_ptr<Desktop> desktop, const ApplicationState& application,
                                             bool active)
    : desktop_(std::move(desktop)),
      pid_(qint32(application.pid)),
      bundleIdentifier_(application.bundleIdentifier),
      name_(application.name),
      path_(application.path) {
    values_.policy = application.policy;
    values_.finishedLaunching = application.finishedLaunching;
    values_.hidden = application.hidden;
    values_.active = active;
}

qint32 SimRunningApplication::processIdentifier() const { return pid_; }

std::optional<QString> SimRunningApplication::bundleIdentifier() const {
    if (bundleIdentifier_.isEmpty()) return std::nullopt;
    return bundleIdentifier_;
}

std::optional<QString> SimRunningApplication::localizedName() const {
    if (name_.isEmpty()) return std::nullopt;
    return name_;
}

std::optional<QUrl> SimRunningApplication::bundleURL() const {
    if (path_.isEmpty()) return std::nullopt;
    return QUrl::fromLocalFile(path_);
}

QImage SimRunningApplication::icon() const { return {}; }

RunningApplication::ActivationPolicy SimRunningApplication::activationPolicy() const {
    std::lock_guard lock(mutex_);
    return values_.policy;
}

bool SimRunningApplication::isFinishedLaunching() const {
    std::lock_guard lock(mutex_);
    return values_.finishedLaunching;
}

bool SimRunningApplication::isTerminated() const {
    std::lock_guard lock(mutex_);
    return values_.terminated;
}

bool SimRunningApplication::isHidden() const {
    std::lock_guard lock(mutex_);
    return values_.hidden;
}

bool SimRunningApplication::isActive() const {
    std::lock_guard lock(mutex_);
    return values_.active;
}

std::shared_ptr<Desktop> SimRunningApplication::liveDesktop() const {
    if (isTerminated()) return nullptr;  // the pid may belong to a later launch
    return desktop_.lock();
}

bool SimRunningApplication::hide() {
    const auto desktop = liveDesktop();
    return desktop && desktop->setApplicationHidden(pid_, true);
}

bool SimRunningApplication::unhide() {
    const auto desktop = liveDesktop();
    return desktop && desktop->setApplicationHidden(pid_, false);
}

bool SimRunningApplication::activate(quint32 /*options*/) {
    const auto desktop = liveDesktop();
    return desktop && desktop->activateApplication(pid_);
}

bool SimRunningApplication::terminate() {
    const auto desktop = liveDesktop();
    if (!desktop || !desktop->application(pid_)) return false;
    desktop->terminateApplication(pid_);  // a refusal keeps it running, yet the request was made
    return true;
}

bool SimRunningApplication::forceTerminate() {
    const auto desktop = liveDesktop();
    return desktop && desktop->crashApplication(pid_);
}

Subscription SimRunningApplication::observe(Property property, Queue& queue, Cb<> callback) {
    return observers_[std::size_t(property)].add(queue, std::move(callback));
}

template <typename T>
void SimRunningApplication::change(T Values::*member, T value, Property property) {
    {
        std::lock_guard lock(mutex_);
        if (values_.*member == value) return;
        values_.*member = value;
    }
    observers_[std::size_t(property)].notify();
}

void SimRunningApplication::setActivationPolicy(ActivationPolicy policy) {
    change(&Values::policy, policy, Property::activationPolicy);
}

void SimRunningApplication::setFinishedLaunching() {
    change(&Values::finishedLaunching, true, Property::isFinishedLaunching);
}

void SimRunningApplication::setHidden(bool hidden) { change(&Values::hidden, hidden, Property::isHidden); }

void SimRunningApplication::setActive(bool active) { change(&Values::active, active, Property::isActive); }

void SimRunningApplication::setTerminated() { change(&Values::terminated, true, Property::isTerminated); }

}  // namespace platform::sim
