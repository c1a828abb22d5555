#include "Platform/process/DesktopSettingsTool.h"

#include "Platform/process/Processes.h"
#include "Platform/process/ProgramTable.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <chrono>

namespace platform {

bool isDesktopSettingsRead(const QStringList& arguments) {
    static const QRegularExpression name(QStringLiteral(R"(\A[A-Za-z0-9][A-Za-z0-9.-]*\z)"));
    // A relocatable schema is named with the path it is read at: "schema:/a/b/".
    static const QRegularExpression schema(
        QStringLiteral(R"(\A[A-Za-z0-9][A-Za-z0-9.-]*(?::(?:/[A-Za-z0-9][A-Za-z0-9.-]*)+/)?\z)"));
    return arguments.size() == 3 && arguments[0] == u"get" && schema.match(arguments[1]).hasMatch() &&
           name.match(arguments[2]).hasMatch();
}

void registerDesktopSettingsTool(Processes& processes) {
    processes.programs().registerProgram(QString(kDesktopSettingsToolPath), [](const ProgramCall& call) {
        RunResult result;
        if (call.detached || !isDesktopSettingsRead(call.arguments) ||
            !QFileInfo(QString(kDesktopSettingsToolPath)).isExecutable())
            return result;
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        if (!call.captureStdout) process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        process.start(QString(kDesktopSettingsToolPath), call.arguments);
        result.launched = process.waitForStarted();
        if (!result.launched) return result;
        const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(call.timeout);
        if (!process.waitForFinished(limit.count() > 0 ? int(limit.count()) : -1)) {
            process.kill();
            process.waitForFinished();
            result.timedOut = true;
            return result;
        }
        if (process.exitStatus() == QProcess::NormalExit) result.exitStatus = process.exitCode();
        if (call.captureStdout) result.standardOutput = process.readAllStandardOutput();
        return result;
    });
}

}  // namespace platform
