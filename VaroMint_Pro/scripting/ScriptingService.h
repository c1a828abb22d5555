#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/scripting/ScriptChannel.h"

namespace varomint {

// The program's script commands offered on the platform's script channel, from launch to
// quit. A failure answers the error name of its case (see errorName) with the script's message.
class ScriptingService {
public:
    explicit ScriptingService(platform::ScriptChannel& channel) : channel_(channel) {}

    // Whether the channel took the interface (false: another instance holds the name, no bus).
    bool start();
    void stop() { opened_.cancel(); }
    bool isRunning() const { return opened_.isActive(); }

    // The interface the channel offers: the command table's methods.
    static platform::ScriptInterface scriptInterface();
    // One call, as the channel hands it over.
    static platform::ScriptReply answer(const platform::ScriptCall& call);
    // The bus error name of a script error number: -1700 "….Error.InvalidParameter", -1728
    // "….Error.NotFound", any other (-10000: ambiguous, failed) "….Error.CommandFailed".
    static QString errorName(int scriptErrorNumber);

private:
    platform::ScriptChannel& channel_;
    platform::Subscription opened_;
};

}  // namespace varomint
