#include "VaroMint_Pro/dock/icons/DockIconHoverLabel.h"

#include "VaroMint_Pro/dock/icons/DockHoverSpring.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

DockIconHoverLabel::Layout DockIconHoverLabel::layout(double iconSize, double renderScale) {
    const double s = std::max(1.0, renderScale);
    return {.scale = s,
            .fitWidth = std::max(1.0, iconSize * s - 8 * s),
            .horizontalPadding = 4 * s,
            .frameWidth = iconSize * s};
}

DockIconHoverLabel::DockIconHoverLabel(QString text, double iconSize, double textSize, double renderScale,
                                       DockIconHoverState* hoverState, QWidget* parent)
    : QWidget(parent),
      text_(std::move(text)),
      iconSize_(iconSize),
      textSize_(textSize),
      renderScale_(renderScale),
      hoverState_(hoverState),
      opacity_(opacityFor(hoverState && hoverState->isHovered()), [this](double) { redraw(*this); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (hoverState_) {
        connect(hoverState_, &DockIconHoverState::isHoveredChanged, this,
                [this](bool hovered) { opacity_.spring(opacityFor(hovered), kDockHoverSpring); });
    }
    resize(sizeHint());
}

DockAdornmentText DockIconHoverLabel::adornmentText() const {
    const Layout l = layout(iconSize_, renderScale_);
    return {.text = text_,
            .size = textSize_,
            .weight = DockAdornmentFontWeight::regular,
            .renderScale = l.scale,
            .fitWidth = l.fitWidth};
}

void DockIconHoverLabel::setTopAnchored(bool topAnchored) {
    if (topAnchored_ == topAnchored) return;
    topAnchored_ = topAnchored;
    redraw(*this);
}

QSize DockIconHoverLabel::sizeHint() const {
    return {int(std::ceil(layout(iconSize_, renderScale_).frameWidth)), int(std::ceil(adornmentText().boxSize().height()))};
}

void DockIconHoverLabel::paintEvent(QPaintEvent*) {
    if (opacity_.value() <= 0) return;
    QPainter painter(this);
    painter.setOpacity(opacity_.value());
    const Layout l = layout(iconSize_, renderScale_);
    const DockAdornmentText text = adornmentText();
    const QSizeF box = text.boxSize();
    const QRectF rect((width() - box.width()) / 2, topAnchored_ ? 0 : height() - box.height(), box.width(), box.height());
    painter.setClipRect(QRectF(l.horizontalPadding, 0, width() - 2 * l.horizontalPadding, height()));
    text.paint(painter, rect, secondaryColor(systemColorScheme()));
}

}  // namespace varomint
