#pragma once

#include <QString>

class QDBusConnection;

namespace platform {

// Whether the bus has the service now or can start it on the first call.
bool busOffersService(const QDBusConnection& bus, const QString& service);

}  // namespace platform
