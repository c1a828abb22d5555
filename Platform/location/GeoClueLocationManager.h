#pragma once

#include "Platform/location/LocationManager.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

class Clock;

// The desktop's location service, GeoClue 2 on the system bus. One client, asking for city
// accuracy under the program's desktop id; its agent's refusal is a denial, and a service that
// cannot give a fix only never reports one. Every bus call is asynchronous. [main]
class GeoClueLocationManager final : public LocationManager {
public:
    struct Inputs {
        // The name of a connected QDBusConnection: the system bus's, or a test's private one.
        QString busConnectionName;
        const Clock& clock;
        QString desktopId = QStringLiteral("com.varomintpro.VaroMintPro");
        // $XDG_CURRENT_DESKTOP's parts: which settings application shows location privacy.
        QStringList desktops;
    };

    static constexpr quint32 kAccuracyLevelCity = 4;

    explicit GeoClueLocationManager(Inputs inputs);
    ~GeoClueLocationManager() override;
    GeoClueLocationManager(const GeoClueLocationManager&) = delete;
    GeoClueLocationManager& operator=(const GeoClueLocationManager&) = delete;

    // GeoClue on `inputs`' bus when that bus offers it; else a system without a location service.
    static std::unique_ptr<LocationManager> connect(Inputs inputs);
    // The system bus's connection name when GeoClue runs or can be started there; else empty.
    static QString systemBusConnectionName();
    // Whether `busConnectionName`'s bus has GeoClue, running or to be started on demand.
    static bool hasGeoClue(const QString& busConnectionName);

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
    class Core;
    std::shared_ptr<Core> core_;
};

}  // namespace platform
