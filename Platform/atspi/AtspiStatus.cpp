#include "Platform/atspi/AtspiStatus.h"

#include "Platform/atspi/AtspiConstants.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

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

bool AtspiStatus::enable() const {
    const QDBusConnection bus = sessionBus_ ? QDBusConnection(*sessionBus_) : QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = propertyCall(kSetMethod);
    call << QString(kStatusInterface) << QString(kIsEnabledProperty) << QVariant::fromValue(QDBusVariant(true));
    return bus.call(call, QDBus::Block, int(kTimeout.count())).type() == QDBusMessage::ReplyMessage;
}

}  // namespace platform::atspi
