#pragma once

#include "VaroMint_Pro/scripting/AutomationCommandError.h"
#include "VaroMint_Pro/scripting/ScriptCommand.h"
#include "VaroMint_Pro/scripting/WindowAction.h"

#include <QString>

#include <memory>

namespace quellarix {
class Quellarix;
}

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// The window actions (focus, minimize, close, maximize, hide, full screen, centre, position, frame, size) and hide active window.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeWindowActionScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                             quellarix::Quellarix& facade);

// The body of one window action, named `commandName` in its answer: resolves the window,
// reads `argument` where the action takes one, starts the action and answers at once with the
// window as it was. The action itself runs later on the main queue and reports nothing; focus
// is started only with a host. [main]
[[nodiscard]] ScriptAnswer windowActionCommand(quellarix::Quellarix& facade, WindowAction action, const QString& commandName,
                                 const QString& specifier, const QString& argument, ScriptingHost* host);

// Hides the frontmost window through the running dock's hider before answering. [main]
[[nodiscard]] ScriptAnswer hideActiveWindowCommand(ScriptingHost* host);

}  // namespace varomint
