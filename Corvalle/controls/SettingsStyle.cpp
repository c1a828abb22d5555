#include "Corvalle/controls/SettingsStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace corvalle {

SettingsStyledCard::SettingsStyledCard(SettingsStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    const int h = qRound(style.horizontalPadding);
    const int v = qRound(style.verticalPadding);
    setContentsMargins(h, v, h, v);
}

void SettingsStyledCard::setHighlighted(bool highlighted) {
    if (style_.highlighted == highlighted) return;
    style_.highlighted = highlighted;
    update();
}

void SettingsStyledCard::paintEvent(QPaintEvent*) {
    const bool dark = palette().color(QPalette::Window).lightnessF() < 0.5;
    QColor fill(255, 255, 255);
    fill.setAlphaF(dark ? 0.06f : 0.7f);
    QColor edge = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    edge.setAlphaF(dark ? 0.08f : 0.06f);
    if (style_.highlighted) {
        const QColor accent = palette().color(QPalette::Highlight);
        fill = accent;
        fill.setAlphaF(0.14f);
        edge = accent;
        edge.setAlphaF(0.6f);
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), style_.cornerRadius, style_.cornerRadius);
    p.fillPath(card, fill);
    p.setPen(QPen(edge, 1));
    p.drawPath(card);
}

}  // namespace corvalle
