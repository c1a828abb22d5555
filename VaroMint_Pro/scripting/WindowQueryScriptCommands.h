#pragma once

#include "VaroMint_Pro/scripting/AutomationCommandError.h"
#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <QString>

#include <memory>
#include <optional>

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// list windows, get windows, get window and get active window.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeWindowQueryScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host);

// {"windows": [records]} of the application the specifier names, or of every tracked window
// without one; the records carry their preview images only with `includePreview`.
ScriptAnswer listWindowsCommand(const std::optional<QString>& specifier, bool includePreview);
// The record of the window the specifier names, with its preview image when one is cached.
ScriptAnswer getWindowCommand(const QString& specifier);
// The record of the frontmost application's most recently used window, without image.
ScriptAnswer getActiveWindowCommand();

}  // namespace varomint
