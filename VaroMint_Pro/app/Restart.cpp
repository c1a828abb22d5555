#include "VaroMint_Pro/app/Restart.h"

#include "VaroMint_Pro/ui/ModalPresentation.h"

#include "Platform/app/Application.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"
#include "Platform/process/Processes.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kComment{"Alert shown when the app could not restart"};

void tellRestartFailed(platform::Platform& platform) {
    const auto& localizer = platform.localizer();
    presentAlertModally(platform, {localizer.localized(QStringLiteral("Could Not Restart"), QString(kComment)),
                                   localizer.localized(QStringLiteral("A new instance of VaroMint Pro could not be "
                                                                      "started, so this one keeps running."),
                                                       QString(kComment)),
                                   platform::Alert::Style::warning,
                                   {},
                                   {}});
}

}  // namespace

void restartApplication(platform::Platform& platform) {
    const QString bundlePath = platform.bundles().mainBundle().bundlePath();
    const bool launched =
        platform.processes().launchDetached(QStringLiteral("/usr/bin/open"), {QStringLiteral("-n"), bundlePath});
    if (!launched) {
        tellRestartFailed(platform);
        return;
    }
    // The new instance asks us to make way through the single-instance channel, which
    // terminates us; if that never comes, it did not start.
    platform.executor().main().postAfter(kRestartHandOverTimeout, [&platform] {
        if (!platform.application().isTerminating()) tellRestartFailed(platform);
    });
}

}  // namespace varomint
