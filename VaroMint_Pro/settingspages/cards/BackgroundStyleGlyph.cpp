#include "VaroMint_Pro/settingspages/cards/BackgroundStyleGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

namespace varomint {

namespace {
constexpr double kBarRadius = 5;
}

BackgroundStyleGlyph::BackgroundStyleGlyph(DockBackgroundStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    setFixedSize(48, 30);
}

void BackgroundStyleGlyph::paintEvent(QPaintEvent*) {
    using namespace glyphs;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    const QRectF bar(r.center().x() - 17, r.center().y() - 9, 34, 18);
    const ColorScheme scheme = isDark(*this) ? ColorScheme::dark : ColorScheme::light;
    paintClipped(p, r, 7, [&](QPainter& q) {
        q.fillRect(r, glyphBackdrop());
        switch (style_) {
            case DockBackgroundStyle::liquidGlass:
                q.fillPath(rounded(bar, kBarRadius), materialFill(DockBackgroundMaterial::ultraThin, scheme));
                break;
            case DockBackgroundStyle::frostedMaterial:
                q.fillPath(rounded(bar, kBarRadius), materialFill(DockBackgroundMaterial::regular, scheme));
                break;
            case DockBackgroundStyle::solidColor: q.fillPath(rounded(bar, kBarRadius), grey(0.18)); break;
            case DockBackgroundStyle::clear: strokeInside(q, bar, kBarRadius, whiteAt(0.55), 1); break;
        }
    });
}

}  // namespace varomint
