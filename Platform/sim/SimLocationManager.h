#pragma once

#include "Platform/location/LocationManager.h"
#include "Platform/sim/LocationState.h"
#include "Platform/sim/PermissionStatus.h"

#include <mutex>

namespace platform {
class Clock;
}

namespace platform::sim {

class Journal;

// The simulated desktop's location service. Requests are journalled:
// "location.requestAuthorization", "location.startUpdating", "location.stopUpdating",
// "location.openPrivacySettings". With a fix in its state, starting to update delivers that fix
// (stamped now) at once; a test drives everything else.
class SimLocationManager final : public LocationManager {
public:
    SimLocationManager(Journal& journal, const Clock& clock, LocationState state, PermissionStatus permission);

    // Test API. Each tells the delegate, as the system would, on the calling thread.
    void setServicesEnabled(bool enabled);
    // The user's answer: tells the delegate of the change.
    void setAuthorizationStatus(LocationAuthorization status);
    // A fix reported now, whether or not updating.
    void deliver(const LocationFix& fix);
    void fail(const Error& error);
    // Known without being reported; none forgets it.
    void setLastLocation(std::optional<LocationFix> fix);
    // What a later start delivers at once; none: starting delivers nothing.
    void setNextFix(std::optional<LocationState::Fix> fix);
    bool isUpdating() const;
    double desiredAccuracy() const;

    bool servicesEnabled() const override;
    LocationAuthorization authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;
    void startUpdating() override;
    void stopUpdating() override;
    void setDesiredAccuracy(double metres) override;
    std::optional<LocationFix> lastLocation() const override;
    void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) override;
    bool openPrivacySettings() override;

private:
    std::shared_ptr<LocationManagerDelegate> delegate() const;

    Journal& journal_;
    const Clock& clock_;
    mutable std::mutex mutex_;
    bool servicesEnabled_;
    LocationAuthorization status_;
    std::optional<LocationState::Fix> nextFix_;
    std::optional<LocationFix> last_;
    bool updating_ = false;
    double accuracy_ = 0;
    std::weak_ptr<LocationManagerDelegate> delegate_;
};

}  // namespace platform::sim
