#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"
#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"

namespace varomint {

// A declared command whose body is not in this build: its arguments are read and checked as
// the command's own would be, then it fails as a script error saying it is not available.
class PendingScriptCommand final : public ScriptCommand {
public:
    explicit PendingScriptCommand(ScriptCommandEntry entry) : ScriptCommand(entry.name), entry_(std::move(entry)) {}
    std::optional<QString> performDefaultImplementation() override;

private:
    const ScriptCommandEntry entry_;
};

}  // namespace varomint
