#include "Corvalle/controls/SettingsPrimaryButton.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QPainter>
#include <QPainterPath>

namespace corvalle {

SettingsPrimaryButton::SettingsPrimaryButton(const QString& title, std::optional<QString> symbolName, bool isLoading,
                                             bool isDisabled, bool expand, ButtonStyle style,
                                             std::function<void()> action, QWidget* parent)
    : SettingsActionButton(title, std::move(symbolName), isLoading, isDisabled, std::move(action), parent),
      style_(style) {
    setSizePolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

bool SettingsPrimaryButton::showsHoverLayer() const {
    return style_ == ButtonStyle::filled && isHovered() && !isDisabled() && !isLoading();
}

void SettingsPrimaryButton::paintButton(QPainter& painter) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainterPath shape;
    shape.addRoundedRect(shapeRect(), 8, 8);
    painter.setClipPath(shape);
    if (style_ == ButtonStyle::filled) {
        painter.fillPath(shape, colors.accent);
        if (showsHoverLayer()) painter.fillPath(shape, QColor(255, 255, 255, 26));
        paintLabel(painter, Qt::white);
        return;
    }
    if (isHovered()) painter.fillPath(shape, colors.accentAt(0.10));
    // Centred on the edge and clipped to the shape: the inner point of the 2-point line shows.
    painter.setPen(QPen(colors.accent, 2));
    painter.drawPath(shape);
    paintLabel(painter, colors.accent);
}

}  // namespace corvalle
