#include "UPowerMock.h"

#include "fixtures/mpris/TestPlayerProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcessEnvironment>

namespace varomint::test {

using namespace Qt::StringLiterals;

namespace {
// dbusmock lives with the system's Python, whichever python3 comes first on the path.
const QString kPython = u"/usr/bin/python3"_s;
}  // namespace

bool UPowerMock::isInstalled() {
    QProcess probe;
    probe.start(kPython, {u"-c"_s, u"import dbusmock"_s});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

UPowerMock::UPowerMock(const QString& busAddress, const QString& connectionName) : connectionName_(connectionName) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, busAddress);
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(kPython, {u"-m"_s, u"dbusmock"_s, u"--template"_s, u"upower"_s});
    const QDBusConnection bus(connectionName_);
    ready_ = process_.waitForStarted() && pumpUntil([&] {
                 return process_.state() == QProcess::Running &&
                        bus.interface()->isServiceRegistered(u"org.freedesktop.UPower"_s).value();
             });
}

UPowerMock::~UPowerMock() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
}

bool UPowerMock::set(const QString& property, const QVariant& value) {
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.UPower"_s,
                                                       u"/org/freedesktop/UPower/devices/DisplayDevice"_s,
                                                       u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
    call << u"org.freedesktop.UPower.Device"_s << property << QVariant::fromValue(QDBusVariant(value));
    return QDBusConnection(connectionName_).call(call).type() == QDBusMessage::ReplyMessage;
}

bool UPowerMock::setBattery(uint state, double percentage, qint64 timeToEmpty, qint64 timeToFull) {
    return set(u"Type"_s, QVariant::fromValue(kTypeBattery)) && set(u"IsPresent"_s, true) &&
           set(u"State"_s, QVariant::fromValue(state)) && set(u"Percentage"_s, percentage) &&
           set(u"TimeToEmpty"_s, QVariant::fromValue(timeToEmpty)) &&
           set(u"TimeToFull"_s, QVariant::fromValue(timeToFull));
}

}  // namespace varomint::test
