#include "VaroMint_Pro/previews/stats/InlineLabelStyle.h"

#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPalette>
#include <QWidget>

namespace varomint {

QFont InlineLabelStyle::font(const QWidget&) { return systemFont(SystemTextStyle::caption2); }

QColor InlineLabelStyle::color(const QWidget& view) {
    QColor color = view.palette().color(QPalette::WindowText);
    color.setAlphaF(float(kTertiaryOpacity));
    return color;
}

}  // namespace varomint
