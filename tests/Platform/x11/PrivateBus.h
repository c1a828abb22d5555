#pragma once

#include "fixtures/x11/ChildProcess.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

namespace varomint::test {

// A session bus of the test's own, started as the other helpers are (fork and exec), and the
// process's session bus address pointing at it, for as long as the object lives: a failed
// assertion ends the daemon and restores the address too. It listens in a folder of its own,
// which goes with it: a daemon that is killed leaves its socket behind.
class PrivateSessionBus {
public:
    PrivateSessionBus()
        : daemon_(ChildProcess::startAnnouncing(
              QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--address=unix:dir=") + folder_.path(),
               QStringLiteral("--nofork"), QStringLiteral("--nopidfile"), QStringLiteral("--print-address=%fd")},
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
    QTemporaryDir folder_;            // outlives the daemon
    ChildProcess::Announced daemon_;  // ended with the object
    QByteArray savedAddress_;
    bool wasSet_;
};

// The test program's own session bus, started before its first test. Qt connects the process to
// its session bus once, on first use, and never again: a bus of one test's own would be gone for
// the next. The bus starts services only from its own folder, never one the machine has
// installed, and $XDG_RUNTIME_DIR is the folder above it, where the program looks first for
// what the bus would start.
class ProgramSessionBus : public ::testing::Environment {
public:
    // The one registered with the test program.
    static ProgramSessionBus& instance();

    void SetUp() override;
    void TearDown() override;

    // Empty when the daemon did not start.
    QString address() const { return daemon_.process ? QString::fromUtf8(daemon_.line).trimmed() : QString(); }
    // The folder of service files the bus may start.
    QString serviceFolder() const { return folder_ ? folder_->filePath(QStringLiteral("runtime/dbus-1/services")) : QString(); }
    // Rereads the service folder; false when the bus does not answer.
    bool reload() const;

private:
    std::optional<QTemporaryDir> folder_;  // from SetUp to TearDown
    ChildProcess::Announced daemon_;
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
