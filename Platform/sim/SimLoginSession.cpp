#include "Platform/sim/SimLoginSession.h"

#include "Platform/sim/Journal.h"

namespace platform::sim {

bool SimLoginSession::lockScreen() { return request("session.lockScreen"); }

bool SimLoginSession::reboot() { return request("session.reboot"); }

bool SimLoginSession::powerOff() { return request("session.powerOff"); }

bool SimLoginSession::request(const char* kind) {
    journal_.record(QString::fromLatin1(kind));
    return true;
}

}  // namespace platform::sim
