#pragma once

#include "Platform/session/LoginSession.h"

#include <QString>

#include <memory>

namespace platform {

// Restart and power off through the desktop's session manager, which asks the session's
// applications to save their work before the machine goes down: GNOME's, KDE's or Xfce's,
// whichever answers first on the session bus. Only when none does are they handed to
// `machine` (logind), which ends the applications without asking. Locking always goes to
// `machine`. A request waits a bounded time for the manager's answer.
class DesktopSessionManager final : public LoginSession {
public:
    // `sessionBusConnectionName` names a connected QDBusConnection: the session bus's, or a
    // test's private one; empty: no session bus.
    DesktopSessionManager(QString sessionBusConnectionName, std::unique_ptr<LoginSession> machine);
    ~DesktopSessionManager() override;

    bool lockScreen() override;
    bool reboot() override;
    bool powerOff() override;

private:
    enum class Request { reboot, powerOff };
    bool askSessionManager(Request request) const;

    QString busConnectionName_;
    std::unique_ptr<LoginSession> machine_;
};

}  // namespace platform
