#include "VaroMint_Pro/settingspages/controlcenter/ShortcutNameList.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/Processes.h"

#include <QStringDecoder>

namespace varomint {

ShortcutNameList::Result ShortcutNameList::parse(const QByteArray& output) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(output);
    if (decoder.hasError()) return std::nullopt;
    return text.split(u'\n', Qt::SkipEmptyParts);
}

ShortcutNameList::Source ShortcutNameList::systemSource(platform::Platform& platform) {
    return [&platform](std::function<void(Result)> done) {
        platform.executor().global(platform::QoS::userInitiated).post([&platform, done = std::move(done)] {
            const platform::RunResult run = platform.processes().run(
                QStringLiteral("/usr/bin/shortcuts"), {QStringLiteral("list")},
                {.captureStdout = true, .timeout = std::chrono::duration_cast<platform::Duration>(kTimeout)});
            Result names = run.launched && !run.timedOut ? parse(run.standardOutput) : std::nullopt;
            platform.executor().main().post([done, names = std::move(names)] { done(names); });
        });
    };
}

}  // namespace varomint
