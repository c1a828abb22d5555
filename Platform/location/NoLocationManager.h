#pragma once

#include "Platform/location/LocationManager.h"

namespace platform {

// A system without a location service: nothing to switch on, never a fix.
class NoLocationManager final : public LocationManager {
public:
    bool hasService() const override { return false; }
    bool servicesEnabled() const override { return false; }
    LocationAuthorization authorizationStatus() const override { return LocationAuthorization::restricted; }
    void requestWhenInUseAuthorization() override {}
    void startUpdating() override {}
    void stopUpdating() override {}
    void setDesiredAccuracy(double) override {}
    std::optional<LocationFix> lastLocation() const override { return std::nullopt; }
    void setDelegate(std::weak_ptr<LocationManagerDelegate>) override {}
    bool openPrivacySettings() override { return false; }
};

}  // namespace platform
