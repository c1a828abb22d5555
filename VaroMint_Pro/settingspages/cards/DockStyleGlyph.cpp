#include "VaroMint_Pro/settingspages/cards/DockStyleGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/settingspages/cards/MiniDock.h"

#include <QPainter>

#include <cmath>

namespace varomint {

namespace {
glyphs::MiniDockShape shapeFor(DockStyle style) { return {.style = style, .iconScale = 1, .iconCount = 4}; }
}  // namespace

DockStyleGlyph::DockStyleGlyph(DockStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QSizeF natural = glyphs::miniDockNaturalSize(shapeFor(style));
    setMinimumSize(int(std::ceil(natural.width())), int(std::ceil(natural.height())) + 6);
}

void DockStyleGlyph::paintEvent(QPaintEvent*) {
    using namespace glyphs;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    const MiniDockShape shape = shapeFor(style_);
    const double height = miniDockNaturalSize(shape).height();
    const double bottomPadding = style_ == DockStyle::floating ? 6 : 0;
    paintClipped(p, r, 7, [&](QPainter& q) {
        q.fillRect(r, glyphBackdrop());
        paintMiniDock(q, *this, shape, false, QRectF(r.left(), r.bottom() - bottomPadding - height, r.width(), height));
    });
}

}  // namespace varomint
