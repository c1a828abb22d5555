#include "Platform/process/RealProcesses.h"

namespace platform {

bool RealProcesses::launchDetached(const QString& executable, const QStringList& arguments) {
    const auto handler = programs_.handler(executable);
    if (!handler) return false;
    return (*handler)(ProgramCall{executable, arguments, true, false, {}}).launched;
}

RunResult RealProcesses::run(const QString& executable, const QStringList& arguments, RunOptions options) {
    const auto handler = programs_.handler(executable);
    if (!handler) return {};
    return (*handler)(ProgramCall{executable, arguments, false, options.captureStdout, options.timeout});
}

}  // namespace platform
