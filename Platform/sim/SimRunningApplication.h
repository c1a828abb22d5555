#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/workspace/RunningApplication.h"

#include <array>
#include <memory>
#include <mutex>

namespace platform::sim {

class Desktop;
struct ApplicationState;

// One launch of an application on the simulated desktop. Reads answer what the workspace last
// told it; requests go to the desktop while the launch is alive (false once it is terminated or
// the desktop is gone). The workspace reports changes through the setters, which notify
// the property's observers when the value changed.
class SimRunningApplication final : public RunningApplication {
public:
    SimRunningApplication(std::weak_ptr<Desktop> desktop, const ApplicationState& application, bool active);

    qint32 processIdentifier() const override;
    std::optional<QString> bundleIdentifier() const override;
    std::optional<QString> localizedName() const override;
    std::optional<QUrl> bundleURL() const override;
    QImage icon() const override;
    ActivationPolicy activationPolicy() const override;
    bool isFinishedLaunching() const override;
    bool isTerminated() const override;
    bool isHidden() const override;
    bool isActive() const override;

    bool hide() override;
    bool unhide() override;
    bool activate(quint32 options = 0) override;
    // True while it runs, also when the application refuses to quit.
    bool terminate() override;
    bool forceTerminate() override;

    Subscription observe(Property property, Queue& queue, Cb<> callback) override;

    void setActivationPolicy(ActivationPolicy policy);
    void setFinishedLaunching();
    void setHidden(bool hidden);
    void setActive(bool active);
    void setTerminated();

private:
    struct Values {
        ActivationPolicy policy = ActivationPolicy::regular;
        bool finishedLaunching = false;
        bool terminated = false;
        bool hidden = false;
        bool active = false;
    };

    // The desktop, while this launch is alive.
    std::shared_ptr<Desktop> liveDesktop() const;
    template <typename T>
    void change(T Values::*member, T value, Property property);

    const std::weak_ptr<Desktop> desktop_;
    const qint32 pid_;
    const QString bundleIdentifier_;
    const QString name_;
    const QString path_;
    mutable std::mutex mutex_;
    Values values_;
    std::array<Subscribers<>, 5> observers_;
};

}  // namespace platform::sim
