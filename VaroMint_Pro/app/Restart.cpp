#include "VaroMint_Pro/app/Restart.h"

#include "VaroMint_Pro/ui/RestartFailedAlert.h"

#include "Platform/app/Application.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/Processes.h"

namespace varomint {

void restartApplication(platform::Platform& platform) {
    const QString bundlePath = platform.bundles().mainBundle().bundlePath();
    const bool launched =
        platform.processes().launchDetached(QStringLiteral("/usr/bin/open"), {QStringLiteral("-n"), bundlePath});
    if (!launched) {
        presentRestartFailedAlert(platform);
        return;
    }
    // The new instance asks us to make way through the single-instance channel, which
    // terminates us; if that never comes, it did not start.
    platform.executor().main().postAfter(kRestartHandOverTimeout, [&platform] {
        if (!platform.application().isTerminating()) presentRestartFailedAlert(platform);
    });
}

}  // namespace varomint
