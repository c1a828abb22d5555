#pragma once

#include "Platform/core/Error.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QList>

#include <memory>
#include <optional>

namespace platform {

// Whether the program may learn where the computer is.
enum class LocationAuthorization { notDetermined, restricted, denied, authorizedAlways, authorizedWhenInUse };

// One fix: a coordinate in degrees and when it was taken.
struct LocationFix {
    double latitude = 0;
    double longitude = 0;
    QDateTime timestamp;
    bool operator==(const LocationFix&) const = default;
};

// The location manager's failures; "no fix yet" says only that it goes on trying.
inline constexpr QLatin1StringView kLocationErrorDomain{"kCLErrorDomain"};
inline constexpr qint64 kLocationErrorUnknown = 0;
inline constexpr qint64 kLocationErrorDenied = 1;

// Kilometre accuracy, in metres.
inline constexpr double kLocationAccuracyKilometer = 1000;

// Told of the manager's events, on the main thread.
class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void didUpdateLocations(const QList<LocationFix>& locations) = 0;
    virtual void didFail(const Error& error) = 0;
    virtual void didChangeAuthorization() = 0;
};

// The system's location service, as one program sees it. [main]
class LocationManager {
public:
    virtual ~LocationManager() = default;

    // Whether the system has a location service at all; one that is there may still be off.
    virtual bool hasService() const { return true; }
    // Whether location services are on for the whole system.
    virtual bool servicesEnabled() const = 0;
    virtual LocationAuthorization authorizationStatus() const = 0;
    // Asks the user, when not yet asked; the answer arrives as an authorization change.
    virtual void requestWhenInUseAuthorization() = 0;
    virtual void startUpdating() = 0;
    virtual void stopUpdating() = 0;
    virtual void setDesiredAccuracy(double metres) = 0;
    // The last fix the system knows of, of any age.
    virtual std::optional<LocationFix> lastLocation() const = 0;
    // Held weakly: a delegate that is gone is told nothing.
    virtual void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) = 0;
    // Shows the desktop's location privacy settings; false when it has none.
    virtual bool openPrivacySettings() = 0;
};

}  // namespace platform
