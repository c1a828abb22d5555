#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

namespace varomint {

// get help: the command reference made from the program's own dictionary, or the fixed
// reference when that cannot be used. Plain text; never fails.
class GetHelpScriptCommand final : public ScriptCommand {
public:
    GetHelpScriptCommand() : ScriptCommand(QStringLiteral("get help")) {}
    std::optional<QString> performDefaultImplementation() override;
};

}  // namespace varomint
