#pragma once

#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace varomint {

class ScriptCommand;

// Runs `body` on the main thread (at once when called there, else waiting for the main thread
// to run it) and turns its outcome into the command's answer: the text, or none after the
// script error number and message were set.
std::optional<QString> runScriptCommand(ScriptCommand& command, const std::function<ScriptAnswer()>& body);

// The direct parameter when it is text, unchanged; none when absent or of another kind.
std::optional<QString> directParameterText(const ScriptCommand& command);

// The first named argument under one of `keys`: exact keys first, in order, then any key equal
// to one of them ignoring case and diacritical marks. Numbers arrive as their decimal text.
std::optional<QString> namedArgumentText(const ScriptCommand& command, const QStringList& keys);

// The window commands' shape: the text direct parameter (the window specifier) is required
// and handed to `handler`; without it, "<name> requires a window id or "active"."
[[nodiscard]] ScriptAnswer runWindowCommand(const ScriptCommand& command, const QString& commandName,
                              const std::function<ScriptAnswer(const QString&)>& handler);

}  // namespace varomint
