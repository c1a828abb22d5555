#pragma once

#include "Platform/session/LoginSession.h"

namespace platform::sim {

class Journal;

// The simulated machine's login session: every request is journalled ("session.lockScreen",
// "session.reboot", "session.powerOff") and taken.
class SimLoginSession final : public LoginSession {
public:
    explicit SimLoginSession(Journal& journal) : journal_(journal) {}

    bool lockScreen() override;
    bool reboot() override;
    bool powerOff() override;

private:
    bool request(const char* kind);

    Journal& journal_;
};

}  // namespace platform::sim
