#include "VaroMint_Pro/scripting/PendingScriptCommand.h"

#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"

namespace varomint {

using Argument = ScriptCommandEntry::Argument;

std::optional<QString> PendingScriptCommand::performDefaultImplementation() {
    return runScriptCommand(*this, [this]() -> ScriptAnswer {
        // The direct parameter is tested before any named argument.
        if (entry_.direct == Argument::required && !directParameterText(*this))
            return std::unexpected(AutomationCommandError::invalidParameter(entry_.directMissing));
        if (entry_.named == Argument::required && !namedArgumentText(*this, entry_.namedKeys))
            return std::unexpected(AutomationCommandError::invalidParameter(entry_.namedMissing));
        return std::unexpected(
            AutomationCommandError::commandFailed(name() + QStringLiteral(" is not available in this version of VaroMint Pro.")));
    });
}

}  // namespace varomint
