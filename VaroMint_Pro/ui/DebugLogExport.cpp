#include "VaroMint_Pro/ui/DebugLogExport.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/core/DebugLogWriter.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/ModalUI.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kFailedComment{"Alert shown when the debug log could not be exported"};
}

DebugLogExport::DebugLogExport(platform::Platform& platform, DebugLog* log) : platform_(platform), log_(log) {}

void DebugLogExport::run() {
    const std::optional<QString> source = log_ ? log_->prepareExport() : std::nullopt;
    if (!source) {
        // These two texts are shown as they stand, untranslated.
        present({QString(kNoLogsMessage), QString(kNoLogsInformative), platform::Alert::Style::informational, {}});
        return;
    }

    const platform::SavePanelResult chosen = presentPanelModally(
        platform_, {QString(DebugLogWriter::kFileName), {QString(platform::kUTTypePlainText)}});
    if (chosen.response != platform::kModalResponseOK || !chosen.path) return;

    // Replace the destination only with a complete copy: the data goes to a temporary file
    // beside it, which is then renamed over it.
    auto& files = platform_.fileSystem();
    const auto data = files.read(*source);
    if (data && files.writeAtomically(*chosen.path, *data)) return;

    const auto& localizer = platform_.localizer();
    present({localizer.localized(QString(kFailedMessage), QString(kFailedComment)),
             localizer.localized(QString(kFailedInformative), QString(kFailedComment)),
             platform::Alert::Style::warning,
             {}});
}

void DebugLogExport::present(const platform::Alert& alert) const { presentAlertModally(platform_, alert); }

void exportDebugLog() {
    DebugLog* const log = DebugLog::installed();
    DebugLogExport(log ? log->platform() : platform::Platform::current(), log).run();
}

}  // namespace varomint
