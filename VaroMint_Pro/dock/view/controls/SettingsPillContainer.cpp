#include "VaroMint_Pro/dock/view/controls/SettingsPillContainer.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace varomint {

QRectF SettingsPillContainer::contentRect(const QSizeF& size, DockPosition position, double pillLength,
                                          double chinPadding) {
    QRectF band(QPointF(0, 0), size);
    switch (position) {
    case DockPosition::bottom: band.setBottom(band.bottom() - chinPadding); break;
    case DockPosition::top: band.setTop(band.top() + chinPadding); break;
    case DockPosition::left: band.setLeft(band.left() + chinPadding); break;
    case DockPosition::right: band.setRight(band.right() - chinPadding); break;
    }
    QRectF content = band;
    if (isHorizontal(position)) content.setWidth(pillLength);
    else content.setHeight(pillLength);
    content.moveCenter(band.center());
    return content;
}

SettingsPillContainer::SettingsPillContainer(Fields fields, QWidget* content, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), content_(content) {
    if (content_) content_->setParent(this);
    if (fields_.expansionController)
        connect(fields_.expansionController, &DockExpansionController::stateChanged, this, [this] {
            placeContent();
            update();
        });
    if (fields_.hoverState)
        connect(fields_.hoverState, &DockIconHoverState::isHoveredChanged, this, qOverload<>(&QWidget::update));
}

bool SettingsPillContainer::isSuperExpanded() const {
    return fields_.expansionController && fields_.expansionController->state() == DockExpansionState::superExpanded;
}

bool SettingsPillContainer::showsCard() const { return isSuperExpanded() && fields_.showsBackground; }

double SettingsPillContainer::chinPadding() const { return isSuperExpanded() ? 0 : fields_.chin; }

void SettingsPillContainer::setPressed(bool pressed) {
    if (pressed == isPressed_) return;
    isPressed_ = pressed;
    update();
}

void SettingsPillContainer::enterEvent(QEnterEvent*) {
    if (fields_.hoverState) fields_.hoverState->setHovered(true);
}

void SettingsPillContainer::leaveEvent(QEvent*) {
    if (fields_.hoverState) fields_.hoverState->setHovered(false);
}

void SettingsPillContainer::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setPressed(true);
}

void SettingsPillContainer::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) setPressed(true);
}

void SettingsPillContainer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isPressed_) return QWidget::mouseReleaseEvent(event);
    setPressed(false);
    if (fields_.openSettingsWindow) fields_.openSettingsWindow();
}

void SettingsPillContainer::resizeEvent(QResizeEvent*) { placeContent(); }

void SettingsPillContainer::placeContent() {
    if (!content_) return;
    content_->setGeometry(contentRect(size(), fields_.dockPosition, fields_.pillLength, chinPadding()).toRect());
}

void SettingsPillContainer::paintEvent(QPaintEvent*) {
    const double radius = Defaults::standard().get(SettingsKeys::dockBackgroundRadius());
    const ColorScheme scheme = systemColorScheme();
    const QRectF area(rect());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (showsCard()) {
        const bool hovered = fields_.hoverState && fields_.hoverState->isHovered();
        DockCardBackground::paint(p, area, DockCardState::auxiliary, hovered ? 1 : 0, radius, 0, Qt::BottomEdge, 1.0,
                                  {}, false, scheme);
    }
    if (isPressed_) {
        QColor highlight = primaryColor(scheme);
        highlight.setAlphaF(0.08);
        QPainterPath shape;
        shape.addRoundedRect(area, radius, radius);
        p.fillPath(shape, highlight);
    }
}

}  // namespace varomint
