#include "VaroMint_Pro/dock/view/edit/ProfileEditDragPreview.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include <cmath>

namespace varomint {

using Model = ProfileEditDragPreviewModel;

ProfileEditDragPreview::ProfileEditDragPreview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, Model::kShadowOpacity));
    shadow->setBlurRadius(Model::kShadowRadius * 2);
    shadow->setOffset(0, Model::kShadowOffsetY);
    setGraphicsEffect(shadow);
    hide();
}

QMarginsF ProfileEditDragPreview::margins(const QSizeF& frameSize) {
    const double lift = (Model::kScale - 1) / 2 * std::max(frameSize.width(), frameSize.height());
    const double m = std::ceil(lift + Model::kShadowRadius * 2 + Model::kShadowOffsetY);
    return {m, m, m, m};
}

std::optional<QRectF> ProfileEditDragPreview::tileRect() const {
    if (!model_) return std::nullopt;
    return QRectF(origin_ + model_->offset, model_->frameSize);
}

void ProfileEditDragPreview::setModel(const std::optional<ProfileEditDragPreviewModel>& model, QPointF dropAreaOrigin) {
    model_ = model;
    origin_ = dropAreaOrigin;
    if (!model_) {
        hide();
        return;
    }
    setGeometry((*tileRect() + margins(model_->frameSize)).toAlignedRect());
    show();
    raise();
    update();
}

void ProfileEditDragPreview::paintEvent(QPaintEvent*) {
    if (!model_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF tile(tileRect()->topLeft() - QPointF(pos()), model_->frameSize);
    painter.translate(tile.center());
    painter.scale(Model::kScale, Model::kScale);
    painter.translate(-model_->iconSize / 2, -model_->iconSize / 2);
    DockItemIcon::paint(painter, model_->presentation, model_->iconSize, DockItemIcon::CustomIconRenderMode::dockSlot,
                        palette().color(QPalette::WindowText));
}

}  // namespace varomint
