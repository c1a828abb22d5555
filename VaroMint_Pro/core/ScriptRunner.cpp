#include "VaroMint_Pro/core/ScriptRunner.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/Processes.h"

#include <QRegularExpression>

namespace varomint {

QStringList appleScriptArguments(const QString& script, const QStringList& arguments) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}\\x{0085}\\v\\f]"));
    QStringList argv;
    for (const QString& raw : script.split(lineBreaks)) {
        QString line = raw;
        while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t')) line.remove(0, 1);
        while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t')) line.chop(1);
        if (line.isEmpty()) continue;
        argv << QStringLiteral("-e") << line;
    }
    // Without a script the tool would read its first argument as a script file; with one, "--"
    // ends its options so a value that begins with "-" stays a value.
    if (argv.isEmpty() || arguments.isEmpty()) return argv;
    argv << QStringLiteral("--") << arguments;
    return argv;
}

void runAppleScriptLines(platform::Platform& platform, const QString& script, const QStringList& arguments) {
    platform.processes().launchDetached(QString::fromLatin1(kScriptToolPath), appleScriptArguments(script, arguments));
}

void runAppleScriptInBackground(platform::Platform& platform, const QString& script, const QStringList& arguments) {
    platform.executor().global(platform::QoS::userInitiated).post([&platform, script, arguments] {
        runAppleScriptLines(platform, script, arguments);
    });
}

}  // namespace varomint
