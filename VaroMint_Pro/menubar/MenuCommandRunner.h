#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/menubar/MenuBarItem.h"

#include <QString>

namespace varomint {

class MenuBarCommands;

// Runs a menu command: unless the item has no accessibility element or the application is
// listed in "accessibilityExcludedApps", activates the application and presses the item off
// the main thread, without looking at the answer; in every case counts the use. [main]
void runMenuCommand(MenuBarCommands& commands, const MenuBarItem& item, const QString& menuTitle,
                    const QString& bundleIdentifier, const platform::RunningApplicationRef& application);

}  // namespace varomint
