#pragma once

#include "Platform/process/ProgramTable.h"

#include <QStringList>

#include <optional>

namespace platform {

class LoginSession;
class Processes;

// The System Events statements that reach the login session.
enum class SessionScript { lockScreen, restart, shutDown };

// The statement a script tool call carries: exactly one "-e" statement that, trimmed of blanks
// and tabs, is one of the known ones. Anything else is no session script.
std::optional<SessionScript> sessionScriptOf(const QStringList& scriptToolArguments);

// Serves the script tool: a session script goes to `session` (launched when the session took
// the request, exit status 0); any other call goes to `otherScripts`, and without one it fails
// to launch, as an unknown program does.
void registerScriptTool(Processes& processes, LoginSession& session, ProgramTable::Handler otherScripts = {});

}  // namespace platform
