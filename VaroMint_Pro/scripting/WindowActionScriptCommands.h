#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <memory>

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// The window actions (focus, minimize, close, maximize, hide, full screen, centre, position, frame, size) and hide active window.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeWindowActionScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host);

}  // namespace varomint
