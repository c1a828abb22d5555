#include "VaroMint_Pro/settingspages/cards/ColorSchemeGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphGeometry.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"

#include <QPainter>

namespace varomint {

namespace {
constexpr double kRadius = 6;
}

ColorSchemeGlyph::ColorSchemeGlyph(AppColorSchemeOverride scheme, QWidget* parent) : QWidget(parent), scheme_(scheme) {
    setFixedSize(46, 30);
}

void ColorSchemeGlyph::paintEvent(QPaintEvent*) {
    using namespace glyphs;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    paintClipped(p, r, kRadius, [&](QPainter& swatch) {
        swatch.fillRect(r, scheme_ == AppColorSchemeOverride::dark ? grey(0.12) : QColor(Qt::white));
        if (scheme_ == AppColorSchemeOverride::system) swatch.fillPath(systemSchemeDiagonalShape(r), grey(0.12));
    });
    strokeInside(p, r, kRadius, primaryAt(*this, 0.18), 1);
}

}  // namespace varomint
