#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QColor>

namespace varomint {

// The label styles the preview cards draw with.
namespace card_colors {

QColor tertiary(ColorScheme scheme);
QColor quaternary(ColorScheme scheme);

}  // namespace card_colors

}  // namespace varomint
