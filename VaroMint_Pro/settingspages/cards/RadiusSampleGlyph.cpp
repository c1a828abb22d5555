#include "VaroMint_Pro/settingspages/cards/RadiusSampleGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphGeometry.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"

#include <QPainter>

namespace varomint {

RadiusSampleGlyph::RadiusSampleGlyph(double radius, QWidget* parent) : QWidget(parent), radius_(radius) {
    setFixedSize(48, 30);
}

void RadiusSampleGlyph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(glyphs::rounded(QRectF(rect()), glyphs::radiusSampleCornerRadius(radius_)), glyphs::primaryAt(*this, 0.14));
}

}  // namespace varomint
