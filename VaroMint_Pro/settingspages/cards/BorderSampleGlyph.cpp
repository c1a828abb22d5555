#include "VaroMint_Pro/settingspages/cards/BorderSampleGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"

#include <QPainter>

namespace varomint {

namespace {
constexpr double kRadius = 8;
}

BorderSampleGlyph::BorderSampleGlyph(double opacity, double width, QWidget* parent)
    : QWidget(parent), opacity_(opacity), width_(width) {
    setFixedSize(48, 30);
}

void BorderSampleGlyph::paintEvent(QPaintEvent*) {
    using namespace glyphs;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    p.fillPath(rounded(r, kRadius), primaryAt(*this, 0.1));
    strokeInside(p, r, kRadius, primaryAt(*this, opacity_), width_);
}

}  // namespace varomint
