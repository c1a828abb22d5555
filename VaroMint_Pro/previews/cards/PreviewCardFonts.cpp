#include "VaroMint_Pro/previews/cards/PreviewCardFonts.h"

#include <QFontMetricsF>

namespace varomint::preview_card_fonts {

QFont systemFont(int pointSize, QFont::Weight weight) {
    QFont font;
    font.setPixelSize(pointSize);
    font.setWeight(weight);
    return font;
}

FontLineMetrics lineMetrics(const QFont& font) {
    const QFontMetricsF metrics(font);
    return FontLineMetrics{.ascender = metrics.ascent(), .descender = -metrics.descent(), .leading = metrics.leading()};
}

}  // namespace varomint::preview_card_fonts
