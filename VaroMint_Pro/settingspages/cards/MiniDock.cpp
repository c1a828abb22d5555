#include "VaroMint_Pro/settingspages/cards/MiniDock.h"

#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

MiniDock::MiniDock(DockStyle style, double iconScale, int iconCount, bool showProfileButton, bool highlightProfileButton, QWidget* parent)
    : QWidget(parent),
      shape_{.style = style, .iconScale = iconScale, .iconCount = std::max(0, iconCount), .showProfileButton = showProfileButton},
      highlightProfileButton_(highlightProfileButton) {
    const QSizeF natural = glyphs::miniDockNaturalSize(shape_);
    const QSize size(int(std::ceil(natural.width())), int(std::ceil(natural.height())));
    if (style == DockStyle::taskbar) {
        setMinimumSize(size);
        setMaximumHeight(size.height());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedSize(size);
    }
}

void MiniDock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintMiniDock(p, *this, shape_, highlightProfileButton_, QRectF(rect()));
}

void paintMiniDock(QPainter& p, const QWidget& palette, const glyphs::MiniDockShape& shape, bool highlightProfileButton,
                   const QRectF& bounds) {
    using namespace glyphs;
    const double s = shape.iconScale;
    const MiniDockLayout layout = miniDockLayout(shape, bounds);
    const ColorScheme scheme = isDark(palette) ? ColorScheme::dark : ColorScheme::light;
    p.fillPath(rounded(layout.plate, layout.plateRadius), materialFill(DockBackgroundMaterial::ultraThin, scheme));
    if (!layout.profileButton.isEmpty()) {
        p.fillPath(rounded(layout.profileButton, 2.5 * s), highlightProfileButton ? resolvedAccentColor() : whiteAt(0.92));
        drawSymbol(p, QStringLiteral("square.grid.2x2.fill"), layout.profileButton.center(), 5 * s,
                   highlightProfileButton ? QColor(Qt::white) : blackAt(0.55));
    }
    if (!layout.separator.isEmpty()) p.fillPath(rounded(layout.separator, 0.5), whiteAt(0.3));
    for (const QRectF& icon : layout.icons) p.fillPath(rounded(icon, 2 * s), whiteAt(0.92));
}

}  // namespace varomint
