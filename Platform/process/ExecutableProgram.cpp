#include "Platform/process/ExecutableProgram.h"

#include <QProcess>

#include <algorithm>
#include <chrono>
#include <limits>

namespace platform {

namespace {

RunResult launchDetached(const QString& path, const ProgramCall& call) {
    QProcess process;
    process.setProgram(path);
    process.setArguments(call.arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    RunResult result;
    result.launched = process.startDetached();
    return result;
}

int toMilliseconds(Duration d) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(d).count();
    // QProcess waits take an int; a negative limit would mean "for ever".
    return int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}

RunResult runToEnd(const QString& path, const ProgramCall& call) {
    QProcess process;
    process.setProgram(path);
    process.setArguments(call.arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(call.captureStdout ? QProcess::ForwardedErrorChannel
                                                     : QProcess::ForwardedChannels);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted()) return {};

    RunResult result;
    result.launched = true;
    if (!process.waitForFinished(toMilliseconds(call.timeout)) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        result.timedOut = true;
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exitStatus = process.exitCode();
    }
    if (call.captureStdout) result.standardOutput = process.readAllStandardOutput();
    return result;
}

}  // namespace

ProgramTable::Handler executableProgram(const QString& path) {
    return [path](const ProgramCall& call) {
        return call.detached ? launchDetached(path, call) : runToEnd(path, call);
    };
}

}  // namespace platform
