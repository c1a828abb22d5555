#include "Corvalle/controls/SettingsStyle.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace corvalle {

SettingsCardLayers settingsCardLayers(const SettingsColors& colors, bool highlighted) {
    SettingsCardLayers layers;
    layers.fill = colors.primaryAt(0.10, 0.05);
    if (highlighted) layers.wash = colors.accentAt(0.45);
    layers.outline = colors.dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    layers.outline.setAlphaF(colors.dark ? 0.24f : 0.18f);
    return layers;
}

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
    const SettingsCardLayers layers = settingsCardLayers(SettingsColors::of(*this), style_.highlighted);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The hairline is centred on the outline; inset by half of it so the outer half stays visible.
    QPainterPath card;
    const double r = style_.cornerRadius;
    card.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), r, r);
    p.fillPath(card, layers.fill);
    if (layers.wash) p.fillPath(card, *layers.wash);
    QPen pen(layers.outline, layers.outlineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawPath(card);
}

QWidget* settingsIndented(QWidget* content, double width, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(qRound(width));
    layout->addWidget(content, 1);
    return row;
}

}  // namespace corvalle
