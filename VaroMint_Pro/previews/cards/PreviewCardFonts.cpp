#include "VaroMint_Pro/previews/cards/PreviewCardFonts.h"

#include <QFontMetricsF>

namespace varomint::preview_card_fonts {

FontLineMetrics lineMetrics(const QFont& font) {
    const QFontMetricsF metrics(font);
    return FontLineMetrics{.ascender = metrics.ascent(), .descender = -metrics.descent(), .leading = metrics.leading()};
}

}  // namespace varomint::preview_card_fonts
