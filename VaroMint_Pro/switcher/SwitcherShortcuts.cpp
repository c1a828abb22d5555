#include "VaroMint_Pro/switcher/SwitcherShortcuts.h"

namespace varomint {

QList<InitializerShortcutDefinition> switcherInitializerShortcuts(bool limitToFrontmostApp) {
    if (limitToFrontmostApp) return {InitializerShortcutDefinition::altTabWindowSwitcher};
    return {InitializerShortcutDefinition::altTabWindowSwitcher,
            InitializerShortcutDefinition::currentAppAltTabWindowSwitcher};
}

bool switcherHandlesKeyEvents(bool enableKeyboardShortcuts, bool enableAltTabWindowSwitcher) {
    return enableKeyboardShortcuts && enableAltTabWindowSwitcher;
}

}  // namespace varomint
