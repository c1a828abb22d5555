#include "VaroMint_Pro/settingspages/cards/WidgetStyleGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"

#include <QPainter>

namespace varomint {

WidgetStyleGlyph::WidgetStyleGlyph(bool card, QWidget* parent) : QWidget(parent), card_(card) {
    // The dot variant: the 30-point icon, 4 of gap and the 5-point dot.
    if (card) setFixedSize(56, 36);
    else setFixedSize(30, 39);
}

void WidgetStyleGlyph::paintEvent(QPaintEvent*) {
    using namespace glyphs;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (card_) {
        p.fillPath(rounded(QRectF(0, 0, 56, 36), 9), primaryAt(*this, 0.1));
        fillIconSample(p, QRectF(8, 8, 40, 20), 5, isDark(*this));
        return;
    }
    fillIconSample(p, QRectF(0, 0, 30, 30), 7, isDark(*this));
    p.setPen(Qt::NoPen);
    p.setBrush(primaryAt(*this, 0.6));
    p.drawEllipse(QRectF(12.5, 34, 5, 5));
}

}  // namespace varomint
