#pragma once

#include "Platform/test/DBusMockProcess.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace platform::test {

// python-dbusmock's logind stand-in on a given bus; it takes every request and logs it, as
// "LockSession \"auto\"", "Reboot True", "PowerOff True". Ended with the object.
class LogindMock {
public:
    // Waits until the stand-in owns "org.freedesktop.login1"; isReady() tells whether it did.
    LogindMock(const QString& busAddress, const QString& connectionName);

    static bool isInstalled() { return DBusMockProcess::isInstalled(); }
    bool isReady() const { return process_.isReady(); }

    // The requests received so far.
    QStringList calls() { return process_.calls(); }
    bool waitForCall(const QString& call, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return process_.waitForCall(call, timeout);
    }

private:
    DBusMockProcess process_;
};

}  // namespace platform::test
