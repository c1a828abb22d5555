#include "Platform/sim/SimLocationManager.h"

#include "Platform/exec/Clock.h"
#include "Platform/sim/Journal.h"

namespace platform::sim {

namespace {

LocationAuthorization authorizationOf(PermissionStatus permission) {
    switch (permission) {
    case PermissionStatus::notDetermined: return LocationAuthorization::notDetermined;
    case PermissionStatus::denied: return LocationAuthorization::denied;
    case PermissionStatus::granted: break;
    }
    return LocationAuthorization::authorizedWhenInUse;
}

}  // namespace

SimLocationManager::SimLocationManager(Journal& journal, const Clock& clock, LocationState state,
                                       PermissionStatus permission)
    : journal_(journal),
      clock_(clock),
      servicesEnabled_(state.servicesEnabled),
      status_(authorizationOf(permission)),
      nextFix_(state.fix) {}

std::shared_ptr<LocationManagerDelegate> SimLocationManager::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

void SimLocationManager::setServicesEnabled(bool enabled) {
    {
        std::lock_guard lock(mutex_);
        if (servicesEnabled_ == enabled) return;
        servicesEnabled_ = enabled;
    }
    if (const auto told = delegate()) told->didChangeAuthorization();
}

void SimLocationManager::setAuthorizationStatus(LocationAuthorization status) {
    {
        std::lock_guard lock(mutex_);
        status_ = status;
    }
    if (const auto told = delegate()) told->didChangeAuthorization();
}

void SimLocationManager::deliver(const LocationFix& fix) {
    {
        std::lock_guard lock(mutex_);
        last_ = fix;
    }
    if (const auto told = delegate()) told->didUpdateLocations({fix});
}

void SimLocationManager::fail(const Error& error) {
    if (const auto told = delegate()) told->didFail(error);
}

void SimLocationManager::setLastLocation(std::optional<LocationFix> fix) {
    std::lock_guard lock(mutex_);
    last_ = std::move(fix);
}

void SimLocationManager::setNextFix(std::optional<LocationState::Fix> fix) {
    std::lock_guard lock(mutex_);
    nextFix_ = fix;
}

bool SimLocationManager::isUpdating() const {
    std::lock_guard lock(mutex_);
    return updating_;
}

double SimLocationManager::desiredAccuracy() const {
    std::lock_guard lock(mutex_);
    return accuracy_;
}

bool SimLocationManager::servicesEnabled() const {
    std::lock_guard lock(mutex_);
    return servicesEnabled_;
}

LocationAuthorization SimLocationManager::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void SimLocationManager::requestWhenInUseAuthorization() {
    journal_.record(QStringLiteral("location.requestAuthorization"));
}

void SimLocationManager::startUpdating() {
    journal_.record(QStringLiteral("location.startUpdating"));
    std::optional<LocationState::Fix> fix;
    {
        std::lock_guard lock(mutex_);
        updating_ = true;
        fix = nextFix_;
    }
    if (fix) deliver({fix->latitude, fix->longitude, clock_.now()});
}

void SimLocationManager::stopUpdating() {
    journal_.record(QStringLiteral("location.stopUpdating"));
    std::lock_guard lock(mutex_);
    updating_ = false;
}

void SimLocationManager::setDesiredAccuracy(double metres) {
    std::lock_guard lock(mutex_);
    accuracy_ = metres;
}

std::optional<LocationFix> SimLocationManager::lastLocation() const {
    std::lock_guard lock(mutex_);
    return last_;
}

void SimLocationManager::setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

bool SimLocationManager::openPrivacySettings() {
    journal_.record(QStringLiteral("location.openPrivacySettings"));
    return true;
}

}  // namespace platform::sim
