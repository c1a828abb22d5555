#include "VaroMint_Pro/dock/window/services/ElasticStretchLayerHost.h"

#include "VaroMint_Pro/dock/window/services/MagnificationCoordinator.h"

#include <QGraphicsEffect>
#include <QPainter>

namespace varomint {

namespace {

// Draws the hosted content through the host's stretch, without asking it to repaint.
class StretchEffect : public QGraphicsEffect {
public:
    explicit StretchEffect(const ElasticStretchLayerHost* host) : host_(host) {}

protected:
    void draw(QPainter* painter) override {
        if (host_->currentTransform().isIdentity()) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        painter->save();
        painter->setTransform(host_->currentTransform(), true);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    const ElasticStretchLayerHost* host_;
};

}  // namespace

ElasticStretchLayerHost::ElasticStretchLayerHost(MagnificationCoordinator* coordinator, DockPosition dockPosition,
                                                 bool fillsBothAxes, std::optional<double> fixedCrossExtent,
                                                 QWidget* content, QWidget* parent)
    : QWidget(parent), position_(dockPosition), fillsBothAxes_(fillsBothAxes), fixedCrossExtent_(fixedCrossExtent),
      content_(content) {
    if (content_) {
        content_->setParent(this);
        content_->setGraphicsEffect(new StretchEffect(this));
    }
    if (fixedCrossExtent_) {
        if (isHorizontal(position_)) setFixedHeight(qRound(*fixedCrossExtent_));
        else setFixedWidth(qRound(*fixedCrossExtent_));
    }
    if (coordinator) coordinator->registerStretchHost(this);
}

QTransform ElasticStretchLayerHost::stretchTransform(DockPosition position, double leading, double trailing,
                                                     const QSizeF& size, bool flipped) {
    const bool horizontal = isHorizontal(position);
    const double d = horizontal ? size.width() : size.height();
    if (d == 0) return {};
    const double move = (trailing - leading) / 2;
    const double scale = (leading + d + trailing) / d;
    const QPointF centre(size.width() / 2, size.height() / 2);
    QTransform t;
    if (horizontal) {
        t.translate(move, 0);
    } else {
        // The trailing end of a side dock is its bottom: downward in a flipped parent.
        t.translate(0, flipped ? move : -move);
    }
    t.translate(centre.x(), centre.y());
    t.scale(horizontal ? scale : 1, horizontal ? 1 : scale);
    t.translate(-centre.x(), -centre.y());
    return t;
}

void ElasticStretchLayerHost::applyStretch(double leading, double trailing) {
    const QTransform next = stretchTransform(position_, leading, trailing, size(), true);
    if (next == transform_) return;
    transform_ = next;
    if (content_) content_->update();
}

QSize ElasticStretchLayerHost::sizeHint() const {
    if (fillsBothAxes_) return {10, 10};
    return content_ ? content_->sizeHint() : QSize(10, 10);
}

void ElasticStretchLayerHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (content_) content_->setGeometry(rect());
}

}  // namespace varomint
