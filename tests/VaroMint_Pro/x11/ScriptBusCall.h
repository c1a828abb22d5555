#pragma once

// What the X11 script tests share: the built program's environment with its session bus the
// test's own, and one script command called on that bus as a script calls it.

#include "VaroMint_Pro/scripting/ScriptingDictionary.h"
#include "fixtures/x11/ProgramHome.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStringList>
#include <QVariant>

namespace varomint::test {

// The program's environment on `display` with DBUS_SESSION_BUS_ADDRESS `busAddress`.
inline QStringList scriptedProgramEnvironment(const ProgramHome& home, const QString& display, const QString& busAddress) {
    QStringList environment = home.environment(display);
    environment.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=")); });
    environment.append(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + busAddress);
    return environment;
}

// `method` of the program's script interface, waited for.
inline QDBusMessage callScriptCommand(const QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(kScriptingServiceName),
                                                          QString::fromLatin1(kScriptingObjectPath),
                                                          QString::fromLatin1(kScriptingInterfaceName), method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 30000);
}

// A direct parameter or named value as a script sends it.
inline QVariant scriptValue(const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); }

}  // namespace varomint::test
