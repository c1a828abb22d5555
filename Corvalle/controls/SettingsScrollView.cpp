#include "Corvalle/controls/SettingsScrollView.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFeather.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvalle {

SettingsScrollView::SettingsScrollView(Options options, QWidget* parent)
    : QWidget(parent), options_(options), content_(new QWidget), stack_(new QVBoxLayout(content_)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack_->setContentsMargins(scrollContentMargins(options_.padding, options_.scrollable));
    stack_->setSpacing(qRound(options_.spacing));
    stack_->setAlignment(Qt::AlignTop);
    content_->setAutoFillBackground(false);
    if (options_.scrollable) {
        scroll_ = new QScrollArea(this);
        scroll_->setWidget(content_);
        scroll_->setWidgetResizable(true);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!options_.showsIndicators) scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->viewport()->setAutoFillBackground(false);
        scroll_->viewport()->installEventFilter(this);
        layout->addWidget(scroll_);
    } else {
        content_->setParent(this);
        layout->addWidget(content_);
    }
}

void SettingsScrollView::addWidget(QWidget* widget) { stack_->addWidget(widget); }

void SettingsScrollView::setHighlighted(bool highlighted) {
    options_.highlighted = highlighted;
    update();
}

void SettingsScrollView::paintEvent(QPaintEvent*) {
    // The background lies outside the fades.
    const QColor ground = options_.highlighted ? SettingsColors::of(*this).accentAt(0.25) : options_.backgroundColor;
    if (ground.alpha() == 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), options_.cornerRadius, options_.cornerRadius);
    p.fillPath(shape, ground);
}

bool SettingsScrollView::eventFilter(QObject* watched, QEvent* event) {
    if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize) refreshMask();
    return QWidget::eventFilter(watched, event);
}

void SettingsScrollView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refreshMask();
}

void SettingsScrollView::refreshMask() {
    if (options_.cornerRadius > 0) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), options_.cornerRadius, options_.cornerRadius);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
    if (!scroll_ || !(options_.fadeLength > 0)) return;
    // The fades stay on the viewport while the content scrolls under them.
    QWidget* viewport = scroll_->viewport();
    QLinearGradient fade(0, 0, 0, viewport->height());
    for (const auto& [at, opacity] : featherStops(viewport->height(), options_.fadeLength))
        fade.setColorAt(at, QColor(0, 0, 0, qRound(255 * opacity)));
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(viewport->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(viewport);
        viewport->setGraphicsEffect(effect);
    }
    effect->setOpacity(1);
    effect->setOpacityMask(fade);
}

}  // namespace corvalle
