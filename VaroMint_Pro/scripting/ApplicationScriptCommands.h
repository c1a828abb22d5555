#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <memory>

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// list apps, show switcher, show preview and hide preview.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeApplicationScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host);

}  // namespace varomint
