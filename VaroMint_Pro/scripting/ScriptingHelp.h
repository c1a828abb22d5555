#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace varomint {

// The command reference made from a scripting dictionary; none when there is none, it is
// malformed, or it declares no command with a name.
std::optional<QString> buildScriptingHelpText(const std::optional<QByteArray>& dictionary);

// The shell line that runs the command's example; none for other names.
std::optional<QString> scriptingCommandExample(const QString& commandName);

// The reference answered when the dictionary cannot be used.
const QString& fallbackScriptingHelpText();

}  // namespace varomint
