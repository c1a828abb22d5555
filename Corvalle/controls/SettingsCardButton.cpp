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

#include <algorithm>

namespace corvalle {

namespace {

const SettingsStyle kCard{};

SettingsButtonLabel cardLabel(const SettingsCardButton& button, const QColor& color) {
    return {.symbol = button.symbolName(), .text = button.title(), .font = button.font(), .color = color, .spacing = 6};
}

}  // namespace

SettingsCardButton::SettingsCardButton(std::optional<QString> symbolName, std::optional<QString> title, bool highlighted,
                                       QWidget* parent)
    : SettingsPlainButton(parent), symbol_(std::move(symbolName)), title_(std::move(title)), highlighted_(highlighted),
      highlight_(highlighted ? 1 : 0, [this] { update(); }) {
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
    highlight_.moveTo(highlighted ? 1 : 0, kStateSpring, *this);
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
    // Between the plain and the highlighted look while the highlight springs.
    const double h = std::clamp(highlight_.value(), 0.0, 1.0);
    const SettingsCardLayers plain = settingsCardLayers(colors, false);
    const SettingsCardLayers lit = settingsCardLayers(colors, true);
    SettingsCardLayers layers{mixColor(plain.fill, lit.fill, h), std::nullopt, mixColor(plain.outline, lit.outline, h),
                              plain.outlineWidth + (lit.outlineWidth - plain.outlineWidth) * h};
    if (lit.wash && h > 0) {
        QColor wash = *lit.wash;
        wash.setAlphaF(float(wash.alphaF() * h));
        layers.wash = wash;
    }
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
