#include "Platform/sim/SimProcesses.h"

#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"

namespace platform::sim {

namespace {

const QString kLaunchEntry = QStringLiteral("processes.launch");

ValueMap pathArgument(const QString& executable) { return {{kFaultArgumentPath, executable}}; }

}  // namespace

SimProcesses::SimProcesses(Journal& journal, Faults& faults, Cb<Duration> passTime)
    : journal_(journal), faults_(faults), passTime_(std::move(passTime)) {}

void SimProcesses::passTime(Duration d) const {
    if (passTime_ && d > Duration::zero()) passTime_(d);
}

void SimProcesses::recordLaunch(const QString& executable, const QStringList& arguments, bool detached) {
    ValueList argv;
    for (const QString& a : arguments) argv.append(a);
    journal_.record(kLaunchEntry, {{QStringLiteral("path"), executable},
                                   {QStringLiteral("arguments"), argv},
                                   {QStringLiteral("detached"), detached}});
}

bool SimProcesses::launchDetached(const QString& executable, const QStringList& arguments) {
    const auto fault = faults_.check(kProcessesLaunchDetached, pathArgument(executable));
    if (fault && fault->kind == FaultAction::Kind::fail) return false;
    if (fault && fault->kind == FaultAction::Kind::delay) passTime(fault->delay);
    const auto handler = programs_.handler(executable);
    if (!handler) return false;
    recordLaunch(executable, arguments, true);
    // A hanging program started detached keeps running; nobody waits for it.
    if (fault && fault->kind == FaultAction::Kind::hang) return true;
    return (*handler)(ProgramCall{executable, arguments, true, false, {}}).launched;
}

RunResult SimProcesses::run(const QString& executable, const QStringList& arguments, RunOptions options) {
    const auto fault = faults_.check(kProcessesRun, pathArgument(executable));
    if (fault && fault->kind == FaultAction::Kind::fail) return {};
    if (fault && fault->kind == FaultAction::Kind::delay) passTime(fault->delay);
    const auto handler = programs_.handler(executable);
    if (!handler) return {};
    recordLaunch(executable, arguments, false);
    if (fault && fault->kind == FaultAction::Kind::hang) {
        passTime(options.timeout);
        RunResult killed;
        killed.launched = true;
        killed.timedOut = true;
        return killed;
    }
    return (*handler)(ProgramCall{executable, arguments, false, options.captureStdout, options.timeout});
}

}  // namespace platform::sim
