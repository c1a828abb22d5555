#include "VaroMint_Pro/scripting/GetHelpScriptCommand.h"

#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"
#include "VaroMint_Pro/scripting/ScriptingDictionary.h"
#include "VaroMint_Pro/scripting/ScriptingHelp.h"

namespace varomint {

std::optional<QString> GetHelpScriptCommand::performDefaultImplementation() {
    return runScriptCommand(*this, [] {
        return ScriptAnswer(buildScriptingHelpText(scriptingDictionaryXml()).value_or(fallbackScriptingHelpText()));
    });
}

}  // namespace varomint
