#include "VaroMint_Pro/settingspages/cards/IndicatorGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphGeometry.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QPainter>

namespace varomint {

IndicatorGlyph::IndicatorGlyph(RunningAppIndicatorStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    setFixedSize(glyphs::indicatorGlyphSize(style).toSize());
}

void IndicatorGlyph::paintEvent(QPaintEvent*) {
    using namespace glyphs;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    if (style_ == RunningAppIndicatorStyle::card) {
        QColor tint = resolvedAccentColor();
        tint.setAlphaF(0.22f);
        p.fillPath(rounded(QRectF(0, 0, 50, 50), 10), tint);
        fillIconSample(p, QRectF(6, 6, 38, 38), 9, isDark(*this));
        return;
    }
    fillIconSample(p, QRectF((w - 38) / 2, 0, 38, 38), 9, isDark(*this));
    if (style_ == RunningAppIndicatorStyle::dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(primaryAt(*this, 0.6));
        p.drawEllipse(QRectF((w - 6) / 2, 42, 6, 6));
    }
}

}  // namespace varomint
