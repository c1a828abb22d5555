#pragma once

#include "Platform/process/ProgramTable.h"
#include "Platform/process/Processes.h"

namespace platform {

// Starts the programs of its table through their handlers.
class RealProcesses : public Processes {
public:
    bool launchDetached(const QString& executable, const QStringList& arguments) override;
    RunResult run(const QString& executable, const QStringList& arguments, RunOptions options = {}) override;
    ProgramTable& programs() override { return programs_; }

private:
    ProgramTable programs_;
};

}  // namespace platform
