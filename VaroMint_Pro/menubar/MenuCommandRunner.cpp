#include "VaroMint_Pro/menubar/MenuCommandRunner.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Quellarix/model/ManipulationQueue.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

namespace varomint {

namespace {

// The press is a message to the other application, which may be slow to answer: it goes to
// the library's manipulation queue, so the panels never wait on it.
void pressOffMain(platform::AXElement element) {
    platform::spawn(platform::Platform::current().executor().main(), [](platform::AXElement target) -> platform::Task<void> {
        auto job = [target] {
            (void)platform::Platform::current().ax().performAction(target, QString(platform::kAXPressAction));
            return true;
        };
        (void)co_await quellarix::ManipulationQueue::offMain(job);
    }(std::move(element)));
}

}  // namespace

void runMenuCommand(MenuBarCommands& commands, const MenuBarItem& item, const QString& menuTitle,
                    const QString& bundleIdentifier, const platform::RunningApplicationRef& application) {
    const QString appId = application ? application->bundleIdentifier().value_or(QString()) : QString();
    const bool excluded =
        !appId.isEmpty() && Defaults::standard().get(SettingsKeys::accessibilityExcludedApps()).contains(appId);
    if (item.axElement && application && !excluded) {
        application->activate(0);
        pressOffMain(*item.axElement);
    }
    commands.recordCommandUsage(item.title, menuTitle, bundleIdentifier);
}

}  // namespace varomint
