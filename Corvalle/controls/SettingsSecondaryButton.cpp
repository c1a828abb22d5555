#include "Corvalle/controls/SettingsSecondaryButton.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QPainter>
#include <QPainterPath>

namespace corvalle {

void SettingsSecondaryButton::paintButton(QPainter& painter) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainterPath shape;
    shape.addRoundedRect(shapeRect(), 8, 8);
    painter.fillPath(shape, colors.primaryAt(isHovered() ? 0.10 : 0.05));
    paintLabel(painter, colors.primary);
}

}  // namespace corvalle
