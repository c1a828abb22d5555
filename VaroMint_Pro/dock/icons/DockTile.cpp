#include "VaroMint_Pro/dock/icons/DockTile.h"

#include "VaroMint_Pro/dock/icons/DockPressEffect.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/icons/TooltipAnchorRegistry.h"
#include "VaroMint_Pro/dock/interaction/DockLongPressModifier.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace varomint {

double DockTile::tileScale(bool enableMagnification, double magnificationScale) {
    return enableMagnification ? magnificationScale : 1;
}

QRectF DockTile::contentRect(double iconSize, double insetRatio) {
    const double inset = insetRatio * iconSize;
    return QRectF(0, 0, iconSize, iconSize).adjusted(inset, inset, -inset, -inset);
}

DockTile::DockTile(Fields fields, QWidget* parent)
    : QWidget(parent),
      fields_(std::move(fields)),
      hoverState_(new DockIconHoverState(this)),
      press_(new DockPressEffect(this)) {
    const int side = int(std::ceil(fields_.appearance.iconSize));
    setFixedSize(side, side);
    // The tooltip follows the hover flag directly.
    connect(hoverState_, &DockIconHoverState::isHoveredChanged, this, [this] {
        publishTooltip();
        emit tooltipChanged();
    });
    connect(press_, &DockPressEffect::lookChanged, this, [this] {
        const DockPressEffect::Look press = press_->look();
        DockTileLookEffect::of(*this).setLayer(DockTileLookEffect::Layer::press,
                                                {.scale = press.scale, .brightness = press.brightness});
    });
    // No long-press action: the tap runs on release unless the press became a drag.
    pressTracker_ = std::make_unique<DockLongPressModifier>(
        fields_.longPressDelay, [this] { if (fields_.onTap) fields_.onTap(); }, nullptr,
        [this](bool pressed) { press_->setPressed(pressed); });
}

DockTile::~DockTile() {
    if (tooltipRegistry_) tooltipRegistry_->remove(fields_.id);
}

void DockTile::setTooltipRegistry(TooltipAnchorRegistry* registry, int viewOrder) {
    if (tooltipRegistry_ && tooltipRegistry_ != registry) tooltipRegistry_->remove(fields_.id);
    tooltipRegistry_ = registry;
    viewOrder_ = viewOrder;
    publishTooltip();
}

void DockTile::publishTooltip() {
    if (tooltipRegistry_) tooltipRegistry_->publish(fields_.id, viewOrder_, tooltip());
}

bool DockTile::isPressed() const { return pressTracker_->isPressed(); }

void DockTile::setFrameRegistry(DockFrameRegistry* registry) {
    delete frameCapture_;
    frameCapture_ = registry ? new FrameCapture(this, fields_.id, registry) : nullptr;
    if (frameCapture_) frameCapture_->report();
}

DockIconTooltipPreference DockTile::tooltipPreference() const {
    return {.isEnabled = fields_.showsTooltip,
            .isScrollVisible = true,
            .anchorId = fields_.id,
            .name = fields_.name,
            .iconSize = fields_.appearance.iconSize,
            .maxScale = tileScale(fields_.appearance.enableMagnification, fields_.appearance.magnificationScale),
            .animationStyle = TooltipAnimationStyle::dockEdge};
}

std::optional<TooltipData> DockTile::tooltip() const {
    const QWidget* w = window();
    const QRectF bounds(QPointF(mapTo(w, QPoint(0, 0))), QSizeF(size()));
    return tooltipPreference().tooltip(hoverState_->isHovered(), std::nullopt, bounds);
}

QSize DockTile::sizeHint() const { return size(); }

void DockTile::paintEvent(QPaintEvent*) {
    if (!fields_.content) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The content may reach into the inset (a badge past the corner).
    fields_.content(painter, contentRect(fields_.appearance.iconSize, fields_.insetRatio));
}

void DockTile::enterEvent(QEnterEvent*) { hoverState_->setHovered(true); }

void DockTile::leaveEvent(QEvent*) { hoverState_->setHovered(false); }

// A hidden tile gets no leave event; its tooltip must not outlive it.
void DockTile::hideEvent(QHideEvent*) {
    hoverState_->setHovered(false);
    pressTracker_->cancelled();
}

// A hovered tile that moves carries its tooltip's anchor along.
void DockTile::moveEvent(QMoveEvent*) {
    if (hoverState_->isHovered()) publishTooltip();
}

void DockTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        if (fields_.onMiddleClick) fields_.onMiddleClick();
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) return event->ignore();
    pressTracker_->changed(event->position());
}

void DockTile::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) pressTracker_->changed(event->position());
}

void DockTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressTracker_->ended();
}

}  // namespace varomint
