#include "VaroMint_Pro/menubar/MenuCommandRunner.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

namespace varomint {

void runMenuCommand(MenuBarCommands& commands, const MenuBarItem& item, const QString& menuTitle,
                    const QString& bundleIdentifier, const platform::RunningApplicationRef& application) {
    const QString appId = application ? application->bundleIdentifier().value_or(QString()) : QString();
    const bool excluded =
        !appId.isEmpty() && Defaults::standard().get(SettingsKeys::accessibilityExcludedApps()).contains(appId);
    if (item.axElement && application && !excluded) {
        application->activate(0);
        (void)platform::Platform::current().ax().performAction(*item.axElement, QString(platform::kAXPressAction));
    }
    commands.recordCommandUsage(item.title, menuTitle, bundleIdentifier);
}

}  // namespace varomint
