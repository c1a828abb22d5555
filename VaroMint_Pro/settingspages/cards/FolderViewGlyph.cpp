#include "VaroMint_Pro/settingspages/cards/FolderViewGlyph.h"

#include "VaroMint_Pro/settingspages/cards/GlyphGeometry.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"

#include <QPainter>

namespace varomint {

FolderViewGlyph::FolderViewGlyph(FolderViewStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    setFixedSize(40, 30);
}

void FolderViewGlyph::paintEvent(QPaintEvent*) {
    using namespace glyphs;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tile = primaryAt(*this, 0.35);
    switch (style_) {
        case FolderViewStyle::list: {
            // Three 30 x 4 capsules 4 apart, centred: 20 points of the 30 high frame.
            for (int i = 0; i < 3; ++i) p.fillPath(rounded(QRectF(5, 5 + i * 8, 30, 4), 2), tile);
            break;
        }
        case FolderViewStyle::grid: {
            constexpr double gap = 3;
            const double w = (40 - gap) / 2;
            const double h = (30 - gap) / 2;
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 2; ++col)
                    p.fillPath(rounded(QRectF(col * (w + gap), row * (h + gap), w, h), 2), tile);
            break;
        }
        case FolderViewStyle::accordion: {
            for (int i = 0; i < 3; ++i) {
                const AccordionTile t = folderAccordionTile(i);
                p.save();
                p.translate(QPointF(20, 15) + t.offset);
                p.rotate(t.rotationDegrees);
                p.fillPath(rounded(QRectF(-5.5, -5.5, 11, 11), 2.5), primaryAt(*this, t.opacity));
                p.restore();
            }
            break;
        }
    }
}

}  // namespace varomint
