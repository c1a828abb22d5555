#include "VaroMint_Pro/ui/MediaButtonStyle.h"

#include "VaroMint_Pro/ui/PressableButtonStyle.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

namespace varomint {

MediaButtonStyle::MediaButtonStyle(QAbstractButton& button, Fields fields)
    : QObject(&button), button_(button), fields_(std::move(fields)) {
    pressable_ = new PressableButtonStyle(button, {.isHovered = fields_.isHovering,
                                                   .isPressed = fields_.isPressed,
                                                   .pressScale = kPressScale,
                                                   .pressAnimation = {0.15, 0.6},
                                                   .hoverAnimation = {0.2, 0.7},
                                                   .followsAnimationSpeed = false});
}

bool MediaButtonStyle::isHovered() const { return pressable_->isHovered(); }

void MediaButtonStyle::setShowBackground(bool show) {
    if (fields_.showBackground == show) return;
    fields_.showBackground = show;
    button_.update();
}

double MediaButtonStyle::scale() const { return pressable_->scale(); }

double MediaButtonStyle::hoverProgress() const { return pressable_->hoverProgress(); }

double MediaButtonStyle::backgroundOpacity() const {
    return fields_.showBackground ? kHoverOpacity * pressable_->hoverProgress() : 0;
}

void MediaButtonStyle::paintBackground(QPainter& painter, const QRectF& label, const QColor& primary) const {
    const double opacity = backgroundOpacity();
    if (opacity <= 0) return;
    const double side = fields_.hoverSize;
    QRectF square(0, 0, side, side);
    square.moveCenter(label.center());
    QPainterPath path;
    path.addRoundedRect(square, kCornerRadius, kCornerRadius);
    QColor fill = primary;
    fill.setAlphaF(float(fill.alphaF() * opacity));
    painter.fillPath(path, fill);
}

void MediaButtonStyle::applyScale(QPainter& painter, const QRectF& label) const {
    pressable_->applyScale(painter, label);
}

QColor MediaButtonStyle::symbolColor(bool accented, bool hovered, const QColor& primary) {
    if (accented) return resolvedAccentColor();
    if (hovered) return primary;
    QColor dimmed = primary;
    dimmed.setAlphaF(float(primary.alphaF() * kRestingSymbolOpacity));
    return dimmed;
}

}  // namespace varomint
