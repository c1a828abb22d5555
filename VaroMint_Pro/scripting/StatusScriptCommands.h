#pragma once

#include "VaroMint_Pro/scripting/AutomationCommandError.h"
#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <QString>

#include <memory>
#include <optional>

namespace varomint {

class DockProfileManager;
struct ScriptCommandEntry;
class ScriptingHost;
class ScreenFunctionsState;

// get status, list profiles, switch profile and set dock position.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeStatusScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                       DockProfileManager& profiles, ScreenFunctionsState& screenMemory);

// The bodies. They use the given profiles, the standard settings and the current platform's
// screens with the screen functions' memory given; `host` is the running program, null before
// start-up installed it (the dock then counts as not running).

// The program, its dock, its active profile and every connected screen, as one JSON object.
[[nodiscard]] ScriptAnswer getStatusCommand(const DockProfileManager& profiles, ScreenFunctionsState& screenMemory,
                                            const ScriptingHost* host);
// The stored active profile id and every profile in stored order.
[[nodiscard]] ScriptAnswer listProfilesCommand(const DockProfileManager& profiles);
// Shows the named profile on every display and makes it the active one.
[[nodiscard]] ScriptAnswer switchProfileCommand(DockProfileManager& profiles, const QString& text, const ScriptingHost* host);
// Moves the dock to the edge on every display without an edge of its own, or, with
// `displayText`, sets or clears that display's own edge; the running dock is rebuilt at once.
[[nodiscard]] ScriptAnswer setDockPositionCommand(const QString& edgeText, const std::optional<QString>& displayText,
                                                  ScreenFunctionsState& screenMemory, const ScriptingHost* host);

}  // namespace varomint
