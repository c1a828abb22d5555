#include "VaroMint_Pro/previews/cards/CardColors.h"

#include "VaroMint_Pro/ui/Material.h"

namespace varomint::card_colors {

QColor tertiary(ColorScheme scheme) { return tertiaryColor(scheme); }

QColor quaternary(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(0, 0, 0, 26) : QColor(255, 255, 255, 26);
}

}  // namespace varomint::card_colors
