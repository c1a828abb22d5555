#include "VaroMint_Pro/keyboard/InitializerShortcutDefinition.h"

#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"

namespace varomint {

QLatin1StringView shortcutName(InitializerShortcutDefinition definition) {
    switch (definition) {
    case InitializerShortcutDefinition::altTabWindowSwitcher: return ShortcutNames::altTabWindowSwitcher;
    case InitializerShortcutDefinition::currentAppAltTabWindowSwitcher:
        return ShortcutNames::currentAppAltTabWindowSwitcher;
    case InitializerShortcutDefinition::previewNavigator: return ShortcutNames::previewNavigator;
    case InitializerShortcutDefinition::cycleDockSet: return ShortcutNames::cycleDockSet;
    case InitializerShortcutDefinition::toggleDockHidden: return ShortcutNames::toggleDockHidden;
    }
    return ShortcutNames::altTabWindowSwitcher;
}

std::optional<std::uint16_t> defaultKeyCode(InitializerShortcutDefinition definition) {
    return ShortcutNames::initializerDefaultKey(shortcutName(definition));
}

}  // namespace varomint
