#include "Platform/session/LogindLoginSession.h"

#include "Platform/dbus/BusService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

constexpr auto kService = "org.freedesktop.login1"_L1;
constexpr auto kManagerPath = "/org/freedesktop/login1"_L1;
constexpr auto kManagerInterface = "org.freedesktop.login1.Manager"_L1;
// logind's name for the caller's session, or the user's graphical one when the caller has none.
constexpr auto kCallersSession = "auto"_L1;
// logind answers once it has checked authorisation, which may wait for the user's answer to an
// authentication agent; the request goes on without us after this.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

LogindLoginSession::LogindLoginSession(QString busConnectionName) : busConnectionName_(std::move(busConnectionName)) {}

QString LogindLoginSession::systemBusConnectionName() {
    const QDBusConnection bus = QDBusConnection::systemBus();
    return busOffersService(bus, QString(kService)) ? bus.name() : QString();
}

bool LogindLoginSession::lockScreen() { return callManager(u"LockSession"_s, QString(kCallersSession)); }

bool LogindLoginSession::reboot() { return callManager(u"Reboot"_s, true); }

bool LogindLoginSession::powerOff() { return callManager(u"PowerOff"_s, true); }

bool LogindLoginSession::callManager(const QString& method, const QVariant& argument) const {
    const QDBusConnection bus(busConnectionName_);
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManagerInterface, method);
    call << argument;
    return bus.call(call, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

}  // namespace platform
