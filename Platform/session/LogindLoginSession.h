#pragma once

#include "Platform/session/LoginSession.h"

#include <QString>

namespace platform {

// systemd-logind on the system bus: the caller's session is locked through LockSession("auto"),
// which names the caller's own session (or, outside one, the user's graphical session); restart
// and power off are Reboot and PowerOff with interactive authorisation, so the desktop's
// authentication agent may ask the user. Each request waits a bounded time for logind's answer.
class LogindLoginSession final : public LoginSession {
public:
    // The name of a connected QDBusConnection: the system bus's, or a test's private one.
    explicit LogindLoginSession(QString busConnectionName);

    // The connection name of the system bus when logind is on it; empty otherwise.
    static QString systemBusConnectionName();

    bool lockScreen() override;
    bool reboot() override;
    bool powerOff() override;

private:
    bool callManager(const QString& method, const QVariant& argument) const;

    QString busConnectionName_;
};

}  // namespace platform
