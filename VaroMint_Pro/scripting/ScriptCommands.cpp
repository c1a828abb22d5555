#include "VaroMint_Pro/scripting/ScriptCommands.h"

#include "VaroMint_Pro/scripting/ApplicationScriptCommands.h"
#include "VaroMint_Pro/scripting/GetHelpScriptCommand.h"
#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"
#include "VaroMint_Pro/scripting/SpaceScriptCommands.h"
#include "VaroMint_Pro/scripting/StatusScriptCommands.h"
#include "VaroMint_Pro/scripting/WindowActionScriptCommands.h"
#include "VaroMint_Pro/scripting/WindowQueryScriptCommands.h"

namespace varomint {

std::unique_ptr<ScriptCommand> makeScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                 DockProfileManager& profiles, quellarix::Quellarix& facade,
                                                 ScreenFunctionsState& screenMemory) {
    if (entry.className == u"VMPGetHelpScriptCommand") return std::make_unique<GetHelpScriptCommand>();
    if (std::unique_ptr<ScriptCommand> command = makeStatusScriptCommand(entry, host, profiles, screenMemory)) return command;
    using Maker = std::unique_ptr<ScriptCommand> (*)(const ScriptCommandEntry&, ScriptingHost*, quellarix::Quellarix&);
    for (const Maker make : {&makeApplicationScriptCommand, &makeWindowQueryScriptCommand,
                             &makeWindowActionScriptCommand, &makeSpaceScriptCommand})
        if (std::unique_ptr<ScriptCommand> command = make(entry, host, facade)) return command;
    return nullptr;
}

}  // namespace varomint
