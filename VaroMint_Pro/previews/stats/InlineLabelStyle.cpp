#include "VaroMint_Pro/previews/stats/InlineLabelStyle.h"

#include <QPalette>
#include <QWidget>

namespace varomint {

QFont InlineLabelStyle::font(const QWidget& view) {
    QFont font = view.font();
    font.setPointSizeF(kCaption2PointSize);
    return font;
}

QColor InlineLabelStyle::color(const QWidget& view) {
    QColor color = view.palette().color(QPalette::WindowText);
    color.setAlphaF(float(kTertiaryOpacity));
    return color;
}

}  // namespace varomint
