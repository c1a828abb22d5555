#pragma once

#include "Corvalle/controls/ValueBinding.h"

namespace platform {
class LoginItem;
}

namespace varomint {

// The "Launch on Login" switch's value: whether the program is registered to start at login,
// read once when made. Setting it registers or unregisters; when that fails the value returns
// to what the login item really is, so the switch springs back, and the failure is logged.
// [main]
class LaunchAtLoginBinding final : public corvalle::ValueBinding<bool> {
public:
    explicit LaunchAtLoginBinding(platform::LoginItem& loginItem);

    bool value() const override { return launchAtLogin_; }
    void setValue(const bool& value) override;
    void follow(Follower follower) override { follower_ = std::move(follower); }

private:
    void publish(bool value);

    platform::LoginItem& loginItem_;
    bool launchAtLogin_;
    Follower follower_;
};

}  // namespace varomint
