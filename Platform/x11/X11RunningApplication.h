#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/workspace/RunningApplication.h"
#include "Platform/x11/ApplicationIdentity.h"

#include <array>
#include <memory>
#include <optional>
#include <mutex>

namespace platform::x11 {

class X11Session;

// One running application with managed windows: its processes (ApplicationGroups), known by the
// pid of the first. Reads answer what the workspace last told it; the requests go to the window
// manager (hide minimizes its windows, terminate asks each window to close, forceTerminate kills
// its processes). An application none of whose windows shows on a taskbar (a panel, a tray) is an
// accessory one until such a window comes. Thread-safe.
class X11RunningApplication final : public RunningApplication {
public:
    X11RunningApplication(std::weak_ptr<X11Session> session, qint32 pid, ApplicationIdentity identity, bool active,
                          bool regular);

    qint32 processIdentifier() const override { return pid_; }
    std::optional<QString> bundleIdentifier() const override;
    std::optional<QString> localizedName() const override;
    std::optional<QUrl> bundleURL() const override;
    QImage icon() const override;
    ActivationPolicy activationPolicy() const override;
    bool isFinishedLaunching() const override { return true; }
    bool isTerminated() const override;
    bool isHidden() const override;
    bool isActive() const override;

    bool hide() override;
    bool unhide() override;
    bool activate(quint32 options = 0) override;
    bool terminate() override;
    bool forceTerminate() override;

    Subscription observe(Property property, Queue& queue, Cb<> callback) override;

    void setHidden(bool hidden);
    void setActive(bool active);
    void setTerminated();
    // A window of the application shows on a taskbar now: it is a regular one from here on.
    void becomeRegular();

private:
    std::shared_ptr<X11Session> liveSession() const;
    // Sends the signal to each of the application's processes; whether any took it.
    bool signalProcesses(int signal) const;
    void change(bool& member, bool value, Property property);

    const std::weak_ptr<X11Session> session_;
    const qint32 pid_;
    const ApplicationIdentity identity_;
    mutable std::mutex mutex_;
    bool hidden_ = false;
    bool active_ = false;
    bool terminated_ = false;
    bool regular_ = true;
    mutable std::optional<QImage> icon_;  // read once: the theme's, else a window's (ApplicationIcon)
    std::array<Subscribers<>, 5> observers_;
};

}  // namespace platform::x11
