#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Platform;
}

namespace varomint {

// Runs a script of the program's own through the system's script tool, one statement per
// line (blank lines dropped, each line trimmed), and does not wait for it. Values from outside
// (file names, track titles) never go into the script's text: they are passed as `arguments`,
// which the script reads in its run handler, so a value can neither change the script nor,
// with a newline, split a statement. A launch failure is not reported. Any thread.
void runAppleScriptLines(platform::Platform& platform, const QString& script, const QStringList& arguments = {});

// The same on a background queue.
void runAppleScriptInBackground(platform::Platform& platform, const QString& script,
                                const QStringList& arguments = {});

// The tool's argument list for a script and its values.
QStringList appleScriptArguments(const QString& script, const QStringList& arguments);

inline constexpr char kScriptToolPath[] = "/usr/bin/osascript";

}  // namespace varomint
