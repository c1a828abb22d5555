#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <optional>

namespace varomint {

// The first line of every command reference.
inline constexpr QLatin1StringView kScriptingHelpHeading{"VaroMint Pro D-Bus commands"};

// The command reference made from a scripting dictionary; none when there is none, it is
// malformed, or it declares no command with a name.
std::optional<QString> buildScriptingHelpText(const std::optional<QByteArray>& dictionary);

// The shell line that runs the command's example on the session bus (a `gdbus call`); none
// for other names.
std::optional<QString> scriptingCommandExample(const QString& commandName);

// The reference answered when the dictionary cannot be used.
const QString& fallbackScriptingHelpText();

}  // namespace varomint
