#pragma once

#include "VaroMint_Pro/keyboard/InitializerShortcutDefinition.h"

#include <QList>

namespace varomint {

// The shortcuts that open a session: the all-windows one, then the current-application one
// unless the switcher is limited to the frontmost application anyway.
QList<InitializerShortcutDefinition> switcherInitializerShortcuts(bool limitToFrontmostApp);

// The switcher's key handler acts only while both the master switch of keyboard shortcuts and
// the switcher itself are on.
bool switcherHandlesKeyEvents(bool enableKeyboardShortcuts, bool enableAltTabWindowSwitcher);

}  // namespace varomint
