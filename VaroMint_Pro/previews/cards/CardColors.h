#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QColor>

namespace varomint {

// The label styles and the highlight colour the preview cards draw with.
namespace card_colors {

QColor tertiary(ColorScheme scheme);
QColor quaternary(ColorScheme scheme);
// "customAccentColor" as an opaque sRGB colour when set, else the system accent colour.
QColor highlight();

}  // namespace card_colors

}  // namespace varomint
