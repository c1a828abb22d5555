#include "VaroMint_Pro/settingspages/cards/MagnificationModeGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QPainter>

namespace varomint {

namespace {
constexpr double kSymbolSize = 26;
}

MagnificationModeGlyph::MagnificationModeGlyph(const QString& systemName, bool active, QWidget* parent)
    : QWidget(parent), systemName_(systemName), active_(active) {
    setFixedSize(int(kSymbolSize), int(kSymbolSize));
}

void MagnificationModeGlyph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = active_ ? resolvedAccentColor() : glyphs::primaryAt(*this, 0.56);
    glyphs::drawSymbol(p, systemName_, QRectF(rect()).center(), kSymbolSize, color);
}

}  // namespace varomint
