#include "Platform/test/UPowerMock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace platform::test {

using namespace Qt::StringLiterals;

UPowerMock::UPowerMock(const QString& busAddress, const QString& connectionName)
    : process_({busAddress, connectionName, u"upower"_s, u"org.freedesktop.UPower"_s}) {}

bool UPowerMock::set(const QString& property, const QVariant& value) {
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.UPower"_s,
                                                       u"/org/freedesktop/UPower/devices/DisplayDevice"_s,
                                                       u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
    call << u"org.freedesktop.UPower.Device"_s << property << QVariant::fromValue(QDBusVariant(value));
    return QDBusConnection(process_.connectionName()).call(call).type() == QDBusMessage::ReplyMessage;
}

bool UPowerMock::setBattery(uint state, double percentage, qint64 timeToEmpty, qint64 timeToFull) {
    return set(u"Type"_s, QVariant::fromValue(kTypeBattery)) && set(u"IsPresent"_s, true) &&
           set(u"State"_s, QVariant::fromValue(state)) && set(u"Percentage"_s, percentage) &&
           set(u"TimeToEmpty"_s, QVariant::fromValue(timeToEmpty)) &&
           set(u"TimeToFull"_s, QVariant::fromValue(timeToFull));
}

}  // namespace platform::test
