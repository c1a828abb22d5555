#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/scripting/ScriptChannel.h"

namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockProfileManager;
class ScriptingHost;
class ScreenFunctionsState;

// The program's script commands offered on the platform's script channel, from launch to
// quit. A failure answers the error name of its case (see errorName) with the script's message.
class ScriptingService {
public:
    // `host` is the running program the commands act on; none: those that need it fail.
    // `profiles`: the dock profiles the profile commands read and switch; `facade`: the window
    // library the window commands read; `screenMemory`: the screen functions' memory the display
    // commands name displays by.
    ScriptingService(platform::ScriptChannel& channel, ScriptingHost* host, DockProfileManager& profiles,
                     quellarix::Quellarix& facade, ScreenFunctionsState& screenMemory)
        : channel_(channel), host_(host), profiles_(profiles), facade_(facade), screenMemory_(screenMemory) {}

    // Whether the channel took the interface (false: another instance holds the name, no bus).
    bool start();
    void stop() { opened_.cancel(); }
    bool isRunning() const { return opened_.isActive(); }

    // The interface the channel offers: the command table's methods.
    static platform::ScriptInterface scriptInterface();
    // One call, as the channel hands it over.
    platform::ScriptReply answer(const platform::ScriptCall& call) const;
    // The bus error name of a script error number: -1700 "….Error.InvalidParameter", -1728
    // "….Error.NotFound", any other (-10000: ambiguous, failed) "….Error.CommandFailed".
    static QString errorName(int scriptErrorNumber);

private:
    platform::ScriptChannel& channel_;
    ScriptingHost* const host_;
    DockProfileManager& profiles_;
    quellarix::Quellarix& facade_;
    ScreenFunctionsState& screenMemory_;
    platform::Subscription opened_;
};

}  // namespace varomint
