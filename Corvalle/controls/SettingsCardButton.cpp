#include "Corvalle/controls/SettingsCardButton.h"

#include "Corvalle/controls/SettingsButtonLabel.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsStyle.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/workspace/Workspace.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace corvalle {

namespace {

const SettingsStyle kCard{};

SettingsButtonLabel cardLabel(const SettingsCardButton& button, const QColor& color) {
    return {.symbol = button.symbolName(), .text = button.title(), .font = button.font(), .color = color, .spacing = 6};
}

}  // namespace

SettingsCardButton::SettingsCardButton(std::optional<QString> symbolName, std::optional<QString> title, bool highlighted,
                                       QWidget* parent)
    : SettingsPlainButton(parent), symbol_(std::move(symbolName)), title_(std::move(title)), highlighted_(highlighted) {
    if (title_) setText(*title_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SettingsCardButton::setTitle(std::optional<QString> title) {
    title_ = std::move(title);
    setText(title_.value_or(QString()));
    updateGeometry();
    update();
}

void SettingsCardButton::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    update();
}

void SettingsCardButton::setTint(std::optional<QColor> tint) {
    tint_ = tint;
    update();
}

QSize SettingsCardButton::sizeHint() const {
    const QSize label = cardLabel(*this, Qt::black).size();
    return {label.width() + int(2 * kCard.horizontalPadding), label.height() + int(2 * kCard.verticalPadding)};
}

void SettingsCardButton::paintButton(QPainter& painter) {
    const SettingsColors colors = SettingsColors::of(*this);
    const SettingsCardLayers layers = settingsCardLayers(colors, highlighted_);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), kCard.cornerRadius, kCard.cornerRadius);
    painter.fillPath(card, layers.fill);
    const QRectF inner = QRectF(rect()).adjusted(kCard.horizontalPadding, kCard.verticalPadding, -kCard.horizontalPadding,
                                                 -kCard.verticalPadding);
    cardLabel(*this, tint_.value_or(colors.primary)).paint(painter, inner, devicePixelRatioF());
    // The wash lies over the label too.
    if (layers.wash) painter.fillPath(card, *layers.wash);
    painter.setPen(QPen(layers.outline, layers.outlineWidth));
    painter.drawPath(card);
}

}  // namespace corvalle
