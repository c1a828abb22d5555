#pragma once

#include "fixtures/x11/ChildProcess.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>

namespace varomint::test {

// A session bus of the test's own, started as the other helpers are (fork and exec), and the
// process's session bus address pointing at it, for as long as the object lives: a failed
// assertion ends the daemon and restores the address too.
class PrivateSessionBus {
public:
    PrivateSessionBus()
        : daemon_(ChildProcess::startAnnouncing(
              QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
               QStringLiteral("--print-address=%fd")},
              QProcessEnvironment::systemEnvironment().toStringList(), std::chrono::seconds(10))),
          savedAddress_(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
          wasSet_(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        if (!address().isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", daemon_.line);
    }
    ~PrivateSessionBus() {
        if (wasSet_) qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress_);
        else qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    QString address() const { return daemon_.process ? QString::fromUtf8(daemon_.line).trimmed() : QString(); }

private:
    ChildProcess::Announced daemon_;  // ended with the object
    QByteArray savedAddress_;
    bool wasSet_;
};

// A named connection of the test's own, closed when it goes.
class NamedBusConnection {
public:
    NamedBusConnection(const QString& address, QString name)
        : name_(std::move(name)), connection_(QDBusConnection::connectToBus(address, name_)) {}
    ~NamedBusConnection() { QDBusConnection::disconnectFromBus(name_); }
    NamedBusConnection(const NamedBusConnection&) = delete;
    NamedBusConnection& operator=(const NamedBusConnection&) = delete;
    QDBusConnection& operator*() { return connection_; }
    QDBusConnection* operator->() { return &connection_; }

private:
    const QString name_;
    QDBusConnection connection_;
};

}  // namespace varomint::test
