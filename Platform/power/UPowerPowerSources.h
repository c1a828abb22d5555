#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/power/PowerSources.h"

#include <QString>
#include <QVariantMap>

#include <memory>

namespace platform {

class Executor;

// The power sources UPower reports on the system bus, as its display device: the one battery
// (or the sum of several) that a desktop shows. A computer without a battery has no sources.
// Reads are blocking bus calls with a short timeout; a change of the device's properties is a
// notification. [main]
class UPowerPowerSources final : public PowerSources {
public:
    struct Inputs {
        // The name of a connected QDBusConnection: the system bus's, or a test's private one.
        QString busConnectionName;
        Executor& executor;
    };

    explicit UPowerPowerSources(Inputs inputs);
    ~UPowerPowerSources() override;
    UPowerPowerSources(const UPowerPowerSources&) = delete;
    UPowerPowerSources& operator=(const UPowerPowerSources&) = delete;

    // The connection name of the system bus when it offers UPower; empty otherwise.
    static QString systemBusConnectionName();
    static bool hasUPower(const QString& busConnectionName);
    // The device's properties as a power-source description; absent when it is no present battery.
    static Value descriptionOf(const QVariantMap& deviceProperties);

    Value copyInfo() const override;
    Value copyList(const Value& info) const override;
    Value description(const Value& info, const Value& source) const override;
    std::optional<Subscription> subscribe(Callback callback) override;

private:
    class Listener;

    Inputs inputs_;
    Subscribers<> changes_;
    std::unique_ptr<Listener> listener_;
    bool listening_ = false;
};

}  // namespace platform
