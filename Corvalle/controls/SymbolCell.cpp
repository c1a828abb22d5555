#include "Corvalle/controls/SymbolCell.h"

#include "Corvalle/controls/SettingsColors.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QPainter>

#include <algorithm>
#include <QPainterPath>

namespace corvalle {

SymbolCell::SymbolCell(const QString& symbol, std::function<void(bool)> onHover, std::function<void()> onTap,
                       QWidget* parent)
    : SettingsPlainButton(parent), symbol_(symbol), onHover_(std::move(onHover)) {
    setFixedSize(40, 40);
    setHoverSpring({0.12, 0.85});
    selection_.setChanged([this] { update(); });
    setToolTip(symbol);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}

void SymbolCell::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    selection_.moveTo(selected ? 1 : 0, kHoverSpring, *this);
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
    const double selected = std::clamp(selection_.value(), 0.0, 1.0);
    const double hovered = std::clamp(hoverAmount(), 0.0, 1.0);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The selected ground wins over the hovered one, so hover shows only where selection is not.
    painter.fillPath(shape, colors.primaryAt(0.08 * hovered * (1 - selected)));
    painter.fillPath(shape, colors.accentAt(0.15 * selected));
    constexpr double kGlyph = 18;
    const QImage image = platform::Platform::current().symbols().image(
        symbol_, {.pointSize = kGlyph, .color = mixColor(colors.primary, colors.accent, selected), .scale = devicePixelRatioF()});
    painter.drawImage(QRectF((width() - kGlyph) / 2, (height() - kGlyph) / 2, kGlyph, kGlyph), image);
    if (selected > 0) {
        painter.setPen(QPen(colors.accentAt(0.3 * selected), 1));
        painter.drawPath(shape);
    }
}

}  // namespace corvalle
