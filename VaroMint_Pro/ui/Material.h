#pragma once

#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QColor>

namespace varomint {

// The system materials and colours backgrounds are drawn with. There is no blur of what lies
// behind a window here, so a material is a translucent fill whose opacity grows with its
// thickness, light or dark with the scheme.
QColor materialFill(DockBackgroundMaterial material, ColorScheme scheme);
// The material's colour at full opacity: what a window shows when nothing behind it can show
// through.
QColor opaqueMaterialFill(DockBackgroundMaterial material, ColorScheme scheme);
// The system window background colour.
QColor windowBackgroundColor(ColorScheme scheme);
// The system gray of borders.
QColor systemGrayColor(ColorScheme scheme);
// The primary (label) colour.
QColor primaryColor(ColorScheme scheme);
// The secondary (label) colour.
QColor secondaryColor(ColorScheme scheme);
// The tertiary (label) colour.
QColor tertiaryColor(ColorScheme scheme);
// The system green (success and confirmation marks).
QColor systemGreenColor(ColorScheme scheme);
// The system orange and red (warnings, a battery running low).
QColor systemOrangeColor(ColorScheme scheme);
QColor systemRedColor(ColorScheme scheme);

}  // namespace varomint
