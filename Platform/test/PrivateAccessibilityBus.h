#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace platform::test {

// A session bus of the test's own (dbus-daemon) with at-spi2-core's bus launcher on it, which
// starts the accessibility bus at once and the registry when it is first asked for. Its
// folders are private, so tests can run side by side. The process's own session bus is left
// alone: clients are started with clientEnvironment(), and the code under test is handed
// sessionConnectionName(). Ended with the object.
class PrivateAccessibilityBus {
public:
    enum class Launcher { started, none };

    // Waits until the session bus tells the accessibility bus's address; with Launcher::none
    // the session bus has no accessibility bus.
    explicit PrivateAccessibilityBus(Launcher launcher = Launcher::started);
    ~PrivateAccessibilityBus();
    PrivateAccessibilityBus(const PrivateAccessibilityBus&) = delete;
    PrivateAccessibilityBus& operator=(const PrivateAccessibilityBus&) = delete;

    // Whether at-spi2-core's launcher is installed.
    static bool isInstalled();
    // Empty when everything asked for runs; else why not.
    QString error() const { return error_; }
    QString sessionBusAddress() const { return sessionAddress_; }
    // A QDBusConnection to the session bus, closed with the object.
    QString sessionConnectionName() const { return connectionName_; }
    QString accessibilityBusAddress() const { return accessibilityAddress_; }
    // "NAME=value" lines for an application that should register on the accessibility bus: the
    // session bus, the private runtime folder, and Qt's accessibility turned on.
    QStringList clientEnvironment() const;

private:
    bool startSessionBus();
    bool startLauncher();

    QTemporaryDir runtime_;
    QProcess sessionBus_;
    QProcess launcher_;
    QString error_;
    QString sessionAddress_;
    QString connectionName_;
    QString accessibilityAddress_;
};

}  // namespace platform::test
