#include "VaroMint_Pro/weather/WeatherLocationService.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"

#include <cstdlib>
#include <utility>

namespace varomint {

namespace {

using platform::LocationAuthorization;

bool isRefused(LocationAuthorization status) {
    return status == LocationAuthorization::denied || status == LocationAuthorization::restricted;
}

bool isAuthorized(LocationAuthorization status) {
    return status == LocationAuthorization::authorizedAlways || status == LocationAuthorization::authorizedWhenInUse;
}

platform::Task<void> runTimeout(std::weak_ptr<WeatherLocationService> service,
                                std::function<void(WeatherLocationService&)> expire) {
    // An interrupted sleep is a cancelled timeout, not a failure.
    (void)co_await platform::sleep(WeatherLocationService::kTimeout);
    if (co_await platform::isCancelled()) co_return;
    if (const auto self = service.lock()) expire(*self);
}

}  // namespace

std::shared_ptr<WeatherLocationService> WeatherLocationService::create(platform::Platform& platform) {
    std::shared_ptr<WeatherLocationService> service(new WeatherLocationService(platform));
    service->manager_.setDelegate(service->weak_from_this());
    service->manager_.setDesiredAccuracy(platform::kLocationAccuracyKilometer);
    return service;
}

WeatherLocationService::WeatherLocationService(platform::Platform& platform)
    : platform_(platform), manager_(platform.locationManager()) {}

platform::Task<WeatherLocationService::LocationResult> WeatherLocationService::currentLocation() {
    // No service is not a refusal: there is nobody to ask.
    if (!manager_.hasService()) co_return std::unexpected(WeatherError::noLocationService());
    if (!manager_.servicesEnabled()) co_return std::unexpected(WeatherError::locationDenied());
    if (const auto last = manager_.lastLocation(); last && last->timestamp.isValid()) {
        const qint64 apart = std::abs(last->timestamp.msecsTo(platform_.clock().now()));
        if (apart < std::chrono::milliseconds(kFixReuse).count()) co_return *last;
    }
    if (isRefused(manager_.authorizationStatus())) co_return std::unexpected(WeatherError::locationDenied());
    // The service outlives the wait: the caller may be the last one to hold it.
    const auto self = shared_from_this();
    auto start = [self](Waiter waiter) { self->addWaiter(std::move(waiter)); };
    platform::Result<LocationResult> outcome = co_await platform::withContinuation<LocationResult>(start);
    if (!outcome) co_return std::unexpected(outcome.error());
    co_return std::move(*outcome);
}

void WeatherLocationService::addWaiter(Waiter waiter) {
    waiters_.push_back(std::move(waiter));
    startTimeout();
    if (manager_.authorizationStatus() != LocationAuthorization::notDetermined) {
        manager_.startUpdating();
        return;
    }
    // The prompt must be seen: bring the program to the front first.
    platform_.application().activate(true);
    manager_.requestWhenInUseAuthorization();
}

void WeatherLocationService::startTimeout() {
    if (timeoutTask_.isValid()) return;
    auto expire = [](WeatherLocationService& self) {
        self.timeoutTask_ = {};
        if (const auto last = self.manager_.lastLocation())
            self.finishEveryWaiter(*last);
        else
            self.finishEveryWaiter(std::unexpected(WeatherError::locationUnavailable()));
    };
    timeoutTask_ = platform::spawn(platform_.executor().main(), runTimeout(weak_from_this(), expire));
}

void WeatherLocationService::finishEveryWaiter(const LocationResult& outcome) {
    manager_.stopUpdating();
    if (timeoutTask_.isValid()) std::exchange(timeoutTask_, {}).cancel();
    // Emptied before anyone resumes, so each waiter is resumed exactly once.
    std::vector<Waiter> finished = std::exchange(waiters_, {});
    for (const Waiter& waiter : finished) waiter.resume(outcome);
}

template <typename Event>
void WeatherLocationService::onMain(Event event) {
    platform_.executor().main().post([weak = weak_from_this(), event = std::move(event)] {
        if (const auto self = weak.lock()) event(*self);
    });
}

void WeatherLocationService::didUpdateLocations(const QList<platform::LocationFix>& locations) {
    onMain([locations](WeatherLocationService& self) { self.handleUpdate(locations); });
}

void WeatherLocationService::didFail(const platform::Error& error) {
    onMain([error](WeatherLocationService& self) { self.handleFailure(error); });
}

void WeatherLocationService::didChangeAuthorization() {
    onMain([](WeatherLocationService& self) { self.handleAuthorizationChange(); });
}

void WeatherLocationService::handleUpdate(const QList<platform::LocationFix>& locations) {
    const std::optional<platform::LocationFix> location =
        locations.isEmpty() ? manager_.lastLocation() : std::optional(locations.last());
    if (!location) return;
    finishEveryWaiter(*location);
}

void WeatherLocationService::handleFailure(const platform::Error& error) {
    // "No fix yet": the manager goes on trying and the timeout still runs.
    if (error.domain == platform::kLocationErrorDomain && error.code == platform::kLocationErrorUnknown) return;
    finishEveryWaiter(std::unexpected(error));
}

void WeatherLocationService::handleAuthorizationChange() {
    if (waiters_.empty()) return;
    const LocationAuthorization status = manager_.authorizationStatus();
    if (isRefused(status))
        finishEveryWaiter(std::unexpected(WeatherError::locationDenied()));
    else if (isAuthorized(status))
        manager_.startUpdating();
}

void WeatherLocationService::openLocationServicesSettings() {
    manager_.openPrivacySettings();
}

}  // namespace varomint
