#pragma once

#include "Platform/core/Types.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/process/Processes.h"

namespace platform::sim {

class Faults;
class Journal;

// Processes of the simulated desktop. Every start is journalled as "processes.launch" with the
// path, the arguments and whether it was detached; the fault points "processes.run" and
// "processes.launchDetached" (argument "path") can make it fail, take time or hang. A hanging
// run is killed at its time limit. The program table is the real one: handlers run in-process.
class SimProcesses : public Processes {
public:
    // `passTime` lets a delay or a hang advance the virtual clock inside the call.
    SimProcesses(Journal& journal, Faults& faults, Cb<Duration> passTime = {});

    bool launchDetached(const QString& executable, const QStringList& arguments) override;
    RunResult run(const QString& executable, const QStringList& arguments, RunOptions options = {}) override;
    ProgramTable& programs() override { return programs_; }

private:
    void recordLaunch(const QString& executable, const QStringList& arguments, bool detached);
    void passTime(Duration d) const;

    Journal& journal_;
    Faults& faults_;
    Cb<Duration> passTime_;
    ProgramTable programs_;
};

}  // namespace platform::sim
