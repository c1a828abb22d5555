#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QList>
#include <QString>

// Keys of the keyboard shortcuts' master switch and of the keyboard window switcher that the
// previews read too: pinned applications, the frontmost-application filter and staying open after
// a window action.
namespace varomint::SettingsKeys {

// Keyboard and switcher switches
const SettingsKey<bool>& enableKeyboardShortcuts();
const SettingsKey<bool>& enableAltTabWindowSwitcher();

// Order and pinned applications
const SettingsKey<QList<QString>>& windowSwitcherPinnedBundleIds();

// Filters
const SettingsKey<bool>& windowSwitcherLimitToFrontmostApp();

// Session behaviour
const SettingsKey<bool>& windowSwitcherKeepOpenAfterWindowAction();

}  // namespace varomint::SettingsKeys
