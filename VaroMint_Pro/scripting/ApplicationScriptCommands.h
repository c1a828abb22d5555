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

// list apps, show switcher, show preview and hide preview.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeApplicationScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                            quellarix::Quellarix& facade);

// The bodies. [main] `host` is the running program; none before start-up has made it. The
// window counts are the library's.

// {"apps": records} of the regular running applications but the program itself, by name.
[[nodiscard]] ScriptAnswer listAppsCommand(quellarix::Quellarix& facade);
// Opens the window switcher over every application's windows after the answer.
[[nodiscard]] ScriptAnswer showSwitcherCommand(ScriptingHost* host);
// Opens the window switcher over one application's windows after the answer; answers its record.
[[nodiscard]] ScriptAnswer showPreviewCommand(ScriptingHost* host, const QString& specifier, const std::optional<QString>& kind);
// Hides whatever the shared panel shows and ends a switcher session; never fails.
[[nodiscard]] ScriptAnswer hidePreviewCommand(ScriptingHost* host);

}  // namespace varomint
