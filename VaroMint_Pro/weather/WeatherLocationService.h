#pragma once

#include "Platform/exec/Continuation.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/location/LocationManager.h"
#include "VaroMint_Pro/weather/WeatherError.h"

#include <chrono>
#include <memory>
#include <vector>

namespace platform {
class Platform;
}

namespace varomint {

// Where the computer is now, for the weather: one request at a time to the platform's location
// manager at kilometre accuracy, shared by everyone who asks meanwhile, reusing a recent fix
// and given up after 20 seconds. Main thread only.
class WeatherLocationService final : public platform::LocationManagerDelegate,
                                     public std::enable_shared_from_this<WeatherLocationService> {
public:
    using LocationResult = WeatherResult<platform::LocationFix>;

    static constexpr std::chrono::seconds kTimeout{20};
    static constexpr std::chrono::seconds kFixReuse{300};

    // An instance over `platform`'s location manager, its delegate from now on.
    static std::shared_ptr<WeatherLocationService> create(platform::Platform& platform);

    WeatherLocationService(const WeatherLocationService&) = delete;
    WeatherLocationService& operator=(const WeatherLocationService&) = delete;

    platform::LocationManager& manager() const { return manager_; }

    // A recent fix at once, else the next one; noLocationService when the system has none to
    // ask, locationDenied when services are off or refused,
    // locationUnavailable when no location is had in time, or the manager's own error.
    platform::Task<LocationResult> currentLocation();
    // The desktop's location privacy settings, where it has them.
    void openLocationServicesSettings();

    std::size_t waiterCount() const { return waiters_.size(); }

    // The manager's events, each handled in a task of its own on the main queue.
    void didUpdateLocations(const QList<platform::LocationFix>& locations) override;
    void didFail(const platform::Error& error) override;
    void didChangeAuthorization() override;

private:
    using Waiter = platform::Continuation<LocationResult>;

    explicit WeatherLocationService(platform::Platform& platform);

    void addWaiter(Waiter waiter);
    void startTimeout();
    void finishEveryWaiter(const LocationResult& outcome);
    void handleUpdate(const QList<platform::LocationFix>& locations);
    void handleFailure(const platform::Error& error);
    void handleAuthorizationChange();
    template <typename Event>
    void onMain(Event event);

    platform::Platform& platform_;
    platform::LocationManager& manager_;
    std::vector<Waiter> waiters_;
    platform::TaskHandle<> timeoutTask_;
};

}  // namespace varomint
