#include "Corvalle/controls/SettingsTextStyle.h"

#include <QLabel>

#include <algorithm>

namespace corvalle {

void applySecondaryTextStyle(QLabel& label, double pointsSmaller, double opacity) {
    QFont font = label.font();
    font.setPointSizeF(std::max(font.pointSizeF() - pointsSmaller, 8.0));
    label.setFont(font);
    QPalette palette = label.palette();
    QColor text = palette.color(QPalette::WindowText);
    text.setAlphaF(float(opacity));
    palette.setColor(QPalette::WindowText, text);
    label.setPalette(palette);
}

}  // namespace corvalle
