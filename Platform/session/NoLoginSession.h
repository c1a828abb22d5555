#pragma once

#include "Platform/session/LoginSession.h"

namespace platform {

// A machine without a login manager to ask: every request is refused.
class NoLoginSession final : public LoginSession {
public:
    bool lockScreen() override { return false; }
    bool reboot() override { return false; }
    bool powerOff() override { return false; }
};

}  // namespace platform
