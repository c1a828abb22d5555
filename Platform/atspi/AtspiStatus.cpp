#include "Platform/atspi/AtspiStatus.h"

#include "Platform/atspi/AtspiConstants.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace platform::atspi {

namespace {

constexpr QLatin1StringView kStatusInterface{"org.a11y.Status"};
constexpr QLatin1StringView kIsEnabledProperty{"IsEnabled"};
constexpr QLatin1StringView kSetMethod{"Set"};

QDBusMessage propertyCall(QLatin1StringView method) {
    return QDBusMessage::createMethodCall(QString(kA11yBusService), QString(kA11yBusPath), QString(kPropertiesInterface),
                                          QString(method));
}

}  // namespace

AtspiStatus::AtspiStatus(std::optional<QString> sessionBusConnectionName)
    : sessionBus_(std::move(sessionBusConnectionName)) {}

AccessibilityBusState AtspiStatus::read() const {
    const QDBusConnection bus = sessionBus_ ? QDBusConnection(*sessionBus_) : QDBusConnection::sessionBus();
    if (!bus.isConnected()) return AccessibilityBusState::unavailable;
    QDBusMessage call = propertyCall(kGetMethod);
    call << QString(kStatusInterface) << QString(kIsEnabledProperty);
    const QDBusMessage reply = bus.call(call, QDBus::Block, int(kTimeout.count()));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return AccessibilityBusState::unavailable;
    const QVariant value = qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
    if (value.typeId() != QMetaType::Bool) return AccessibilityBusState::unavailable;
    return value.toBool() ? AccessibilityBusState::on : AccessibilityBusState::off;
}

bool AtspiStatus::enable() const {
    const QDBusConnection bus = sessionBus_ ? QDBusConnection(*sessionBus_) : QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = propertyCall(kSetMethod);
    call << QString(kStatusInterface) << QString(kIsEnabledProperty) << QVariant::fromValue(QDBusVariant(true));
    return bus.call(call, QDBus::Block, int(kTimeout.count())).type() == QDBusMessage::ReplyMessage;
}

}  // namespace platform::atspi
