#include "VaroMint_Pro/settingspages/cards/SpacingSampleGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphGeometry.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"

#include <QPainter>

#include <cmath>

namespace varomint {

SpacingSampleGlyph::SpacingSampleGlyph(double spacing, QWidget* parent) : QWidget(parent), spacing_(spacing) {
    const QSizeF size = glyphs::spacingSampleSize(spacing);
    setFixedSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void SpacingSampleGlyph::paintEvent(QPaintEvent*) {
    using namespace glyphs;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = spacingSampleSize(spacing_);
    const QRectF plate(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.fillPath(rounded(plate, 6), primaryAt(*this, 0.06));
    const double gap = spacingSampleGap(spacing_);
    for (int i = 0; i < 3; ++i)
        p.fillPath(rounded(QRectF(plate.left() + 6 + i * (11 + gap), plate.top() + 8, 11, 11), 3), primaryAt(*this, 0.3));
}

}  // namespace varomint
