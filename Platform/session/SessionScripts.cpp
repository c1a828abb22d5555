#include "Platform/session/SessionScripts.h"

#include "Platform/process/Processes.h"
#include "Platform/session/Constants.h"
#include "Platform/session/LoginSession.h"

namespace platform {

namespace {

QStringView trimmedOfBlanks(QStringView line) {
    while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t')) line = line.sliced(1);
    while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t')) line.chop(1);
    return line;
}

bool request(LoginSession& session, SessionScript script) {
    switch (script) {
        case SessionScript::lockScreen: return session.lockScreen();
        case SessionScript::restart: return session.reboot();
        case SessionScript::shutDown: return session.powerOff();
    }
    return false;
}

}  // namespace

std::optional<SessionScript> sessionScriptOf(const QStringList& arguments) {
    if (arguments.size() != 2 || arguments[0] != u"-e") return std::nullopt;
    const QStringView line = trimmedOfBlanks(arguments[1]);
    if (line == kLockScreenScript) return SessionScript::lockScreen;
    if (line == kRestartScript) return SessionScript::restart;
    if (line == kShutDownScript) return SessionScript::shutDown;
    return std::nullopt;
}

void registerScriptTool(Processes& processes, LoginSession& session, ProgramTable::Handler otherScripts) {
    processes.programs().registerProgram(
        QString(kScriptToolPath), [&session, otherScripts = std::move(otherScripts)](const ProgramCall& call) {
            const std::optional<SessionScript> script = sessionScriptOf(call.arguments);
            if (!script) return otherScripts ? otherScripts(call) : RunResult{};
            RunResult result;
            result.launched = request(session, *script);
            if (result.launched) result.exitStatus = 0;
            return result;
        });
}

}  // namespace platform
