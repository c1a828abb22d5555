#pragma once

#include "Platform/test/DBusMockProcess.h"

#include <QString>
#include <QVariant>

namespace platform::test {

// python-dbusmock's UPower stand-in on a given bus, its display device set through the bus as
// UPower would change it (each change sends PropertiesChanged). Ended with the object.
class UPowerMock {
public:
    // UPower's device states used here.
    static constexpr uint kCharging = 1;
    static constexpr uint kDischarging = 2;
    static constexpr uint kTypeBattery = 2;

    // Waits until the stand-in owns "org.freedesktop.UPower"; isReady() tells whether it did.
    UPowerMock(const QString& busAddress, const QString& connectionName);

    // Whether python-dbusmock can run here at all.
    static bool isInstalled() { return DBusMockProcess::isInstalled(); }
    bool isReady() const { return process_.isReady(); }

    // Sets one property of the display device; whether the stand-in took it.
    bool set(const QString& property, const QVariant& value);
    // A present battery in `state` at `percentage`, with the times in seconds.
    bool setBattery(uint state, double percentage, qint64 timeToEmpty, qint64 timeToFull);

private:
    DBusMockProcess process_;
};

}  // namespace platform::test
