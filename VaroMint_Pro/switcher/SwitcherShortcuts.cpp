#include "VaroMint_Pro/switcher/SwitcherShortcuts.h"

#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"

namespace varomint {

QList<QLatin1StringView> switcherInitializerShortcuts(bool limitToFrontmostApp) {
    if (limitToFrontmostApp) return {ShortcutNames::altTabWindowSwitcher};
    return {ShortcutNames::altTabWindowSwitcher, ShortcutNames::currentAppAltTabWindowSwitcher};
}

bool switcherHandlesKeyEvents(bool enableKeyboardShortcuts, bool enableAltTabWindowSwitcher) {
    return enableKeyboardShortcuts && enableAltTabWindowSwitcher;
}

}  // namespace varomint
