#include "VaroMint_Pro/folders/grid/DockItemPanelScrollView.h"

#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"

#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace varomint {

DockItemPanelScrollView::DockItemPanelScrollView(std::optional<double> viewportWidth, double viewportHeight,
                                                 std::optional<QString> scrollResetID,
                                                 std::unique_ptr<QWidget> content, QWidget* parent)
    : QWidget(parent), viewportWidth_(viewportWidth), viewportHeight_(viewportHeight),
      scrollResetID_(std::move(scrollResetID)), area_(new QScrollArea(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setWidgetResizable(false);
    area_->viewport()->setAutoFillBackground(false);
    area_->setAutoFillBackground(false);
    area_->viewport()->setAttribute(Qt::WA_TranslucentBackground);
    area_->setWidget(content.release());
    // The scroll area fills its content; panel content is drawn over the panel's own background.
    area_->widget()->setAutoFillBackground(false);
    connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, &DockItemPanelScrollView::scrolled);
    setViewport(viewportWidth_, viewportHeight_);
}

QWidget* DockItemPanelScrollView::content() const { return area_->widget(); }

QScrollBar& DockItemPanelScrollView::verticalScrollBar() const { return *area_->verticalScrollBar(); }

QRect DockItemPanelScrollView::visibleContentRect() const {
    // From the scroll position and the viewport's own size, so it holds before the first layout.
    const int w = viewportWidth_ ? int(std::ceil(*viewportWidth_)) : width();
    return QRect(0, area_->verticalScrollBar()->value(), w, int(std::ceil(viewportHeight_)));
}

void DockItemPanelScrollView::setViewport(std::optional<double> viewportWidth, double viewportHeight) {
    viewportWidth_ = viewportWidth;
    viewportHeight_ = viewportHeight;
    const int h = int(std::ceil(viewportHeight_));
    // Without a width the content takes the view's width, which its own ideal width proposes.
    area_->setWidgetResizable(!viewportWidth_);
    if (viewportWidth_) {
        setFixedSize(int(std::ceil(*viewportWidth_)), h);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(h);
    }
    area_->setGeometry(rect());
    updateGeometry();
}

void DockItemPanelScrollView::setScrollResetID(const std::optional<QString>& id) {
    if (id == scrollResetID_) return;
    scrollResetID_ = id;
    area_->verticalScrollBar()->setValue(0);
}

QSize DockItemPanelScrollView::sizeHint() const {
    const int h = int(std::ceil(viewportHeight_));
    const int w = viewportWidth_ ? int(std::ceil(*viewportWidth_)) : (content() ? content()->sizeHint().width() : 0);
    return {w, h};
}

void DockItemPanelScrollView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    area_->setGeometry(rect());
    applyMask();
}

void DockItemPanelScrollView::applyMask() {
    // Both ends of the vertical axis fade out over 12 pt.
    const FeatheredEdgeMask mask{DockPosition::left, kFadeDistance, std::nullopt, std::nullopt, 1, 1, 1};
    const QGradientStops stops = mask.stops(height());
    if (stops.isEmpty()) {
        area_->setGraphicsEffect(nullptr);
        return;
    }
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height()));
    gradient.setStops(stops);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(area_->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(area_);
        area_->setGraphicsEffect(effect);
    }
    effect->setOpacity(1);
    effect->setOpacityMask(QBrush(gradient));
}

}  // namespace varomint
