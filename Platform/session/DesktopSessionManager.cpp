#include "Platform/session/DesktopSessionManager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantList>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

// The session managers' restart and power-off requests that ask the applications first.
struct SessionManagerInterface {
    QLatin1StringView service;
    QLatin1StringView path;
    QLatin1StringView interface;
    QLatin1StringView rebootMethod;
    QVariantList rebootArguments;
    QLatin1StringView powerOffMethod;
    QVariantList powerOffArguments;
};

// ksmserver's logout(confirm, type, mode): no second confirmation (the caller asked already),
// reboot 1 or halt 2, the default mode.
constexpr int kNoConfirmation = 0;
constexpr int kRebootType = 1;
constexpr int kHaltType = 2;
constexpr int kDefaultMode = -1;
// Xfce's Restart and Shutdown take whether the session is saved first.
constexpr bool kSaveSession = true;

const QList<SessionManagerInterface>& sessionManagers() {
    static const QList<SessionManagerInterface> managers{
        {"org.gnome.SessionManager"_L1, "/org/gnome/SessionManager"_L1, "org.gnome.SessionManager"_L1, "Reboot"_L1, {},
         "Shutdown"_L1, {}},
        {"org.kde.Shutdown"_L1, "/Shutdown"_L1, "org.kde.Shutdown"_L1, "logoutAndReboot"_L1, {},
         "logoutAndShutdown"_L1, {}},
        {"org.kde.ksmserver"_L1, "/KSMServer"_L1, "org.kde.KSMServerInterface"_L1, "logout"_L1,
         {kNoConfirmation, kRebootType, kDefaultMode}, "logout"_L1, {kNoConfirmation, kHaltType, kDefaultMode}},
        {"org.xfce.SessionManager"_L1, "/org/xfce/SessionManager"_L1, "org.xfce.Session.Manager"_L1, "Restart"_L1,
         {kSaveSession}, "Shutdown"_L1, {kSaveSession}},
    };
    return managers;
}

// A session manager answers once it has put up its dialog or begun asking the applications.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

DesktopSessionManager::DesktopSessionManager(QString sessionBusConnectionName, std::unique_ptr<LoginSession> machine)
    : busConnectionName_(std::move(sessionBusConnectionName)), machine_(std::move(machine)) {}

DesktopSessionManager::~DesktopSessionManager() = default;

bool DesktopSessionManager::lockScreen() { return machine_->lockScreen(); }

bool DesktopSessionManager::reboot() { return askSessionManager(Request::reboot) || machine_->reboot(); }

bool DesktopSessionManager::powerOff() { return askSessionManager(Request::powerOff) || machine_->powerOff(); }

bool DesktopSessionManager::askSessionManager(Request request) const {
    if (busConnectionName_.isEmpty()) return false;
    const QDBusConnection bus(busConnectionName_);
    if (!bus.isConnected() || !bus.interface()) return false;
    for (const SessionManagerInterface& manager : sessionManagers()) {
        // Only a manager that runs: a session bus may offer to start another desktop's.
        if (!bus.interface()->isServiceRegistered(QString(manager.service)).value()) continue;
        const bool reboot = request == Request::reboot;
        QDBusMessage call = QDBusMessage::createMethodCall(manager.service, manager.path, manager.interface,
                                                           reboot ? manager.rebootMethod : manager.powerOffMethod);
        call.setArguments(reboot ? manager.rebootArguments : manager.powerOffArguments);
        if (bus.call(call, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage) return true;
    }
    return false;
}

}  // namespace platform
