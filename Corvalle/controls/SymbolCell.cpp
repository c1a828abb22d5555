#include "Corvalle/controls/SymbolCell.h"

#include "Corvalle/controls/SettingsColors.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace corvalle {

SymbolCell::SymbolCell(const QString& symbol, std::function<void(bool)> onHover, std::function<void()> onTap,
                       QWidget* parent)
    : SettingsPlainButton(parent), symbol_(symbol), onHover_(std::move(onHover)) {
    setFixedSize(40, 40);
    setToolTip(symbol);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}

void SymbolCell::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

void SymbolCell::enterEvent(QEnterEvent* event) {
    SettingsPlainButton::enterEvent(event);
    if (onHover_) onHover_(true);
}

void SymbolCell::leaveEvent(QEvent* event) {
    SettingsPlainButton::leaveEvent(event);
    if (onHover_) onHover_(false);
}

void SymbolCell::paintButton(QPainter& painter) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    if (selected_) painter.fillPath(shape, colors.accentAt(0.15));
    else if (isHovered()) painter.fillPath(shape, colors.primaryAt(0.08));
    constexpr double kGlyph = 18;
    const QImage image = platform::Platform::current().symbols().image(
        symbol_, {.pointSize = kGlyph, .color = selected_ ? colors.accent : colors.primary, .scale = devicePixelRatioF()});
    painter.drawImage(QRectF((width() - kGlyph) / 2, (height() - kGlyph) / 2, kGlyph, kGlyph), image);
    if (selected_) {
        painter.setPen(QPen(colors.accentAt(0.3), 1));
        painter.drawPath(shape);
    }
}

}  // namespace corvalle
