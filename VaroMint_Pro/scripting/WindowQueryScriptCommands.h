#pragma once

#include "VaroMint_Pro/scripting/AutomationCommandError.h"
#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <QString>

#include <memory>
#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// list windows, get windows, get window and get active window.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeWindowQueryScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                            quellarix::Quellarix& facade);

// {"windows": [records]} of the application the specifier names, or of every tracked window
// without one; the records carry their preview images only with `includePreview`.
[[nodiscard]] ScriptAnswer listWindowsCommand(quellarix::Quellarix& facade, const std::optional<QString>& specifier,
                                bool includePreview);
// The record of the window the specifier names, with its preview image when one is cached.
[[nodiscard]] ScriptAnswer getWindowCommand(quellarix::Quellarix& facade, const QString& specifier);
// The record of the frontmost application's most recently used window, without image.
[[nodiscard]] ScriptAnswer getActiveWindowCommand(quellarix::Quellarix& facade);

}  // namespace varomint
