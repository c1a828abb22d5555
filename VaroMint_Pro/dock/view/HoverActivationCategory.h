#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QSet>
#include <QString>

namespace varomint {

// The kinds of dock item that hover can activate, each named in the settings by its word:
// application icons, pinned folders, files and links, the Trash widget, widget panels.
enum class HoverActivationCategory { apps, folders, trash, widgets };
VAROMINT_SETTINGS_ENUM(HoverActivationCategory, rawValue, apps, folders, trash, widgets);

// A category is active on hover exactly when its word is not among the excluded ones.
bool isActiveOnHover(HoverActivationCategory category, const QSet<QString>& excludedCategories);

// The excluded set after switching hover activation of `category` on or off.
QSet<QString> withHoverActivation(QSet<QString> excludedCategories, HoverActivationCategory category,
                                  bool active);

}  // namespace varomint
