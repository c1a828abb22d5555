#include "Corvalle/controls/SettingsScrollView.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFeather.h"

#include <QEvent>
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
        if (options_.fadeLength > 0) {
            fades_ = new QWidget(scroll_);
            fades_->setAttribute(Qt::WA_TransparentForMouseEvents);
            fades_->installEventFilter(this);
            fades_->raise();
        }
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
    if (watched == fades_ && event->type() == QEvent::Paint) {
        paintFades();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsScrollView::paintFades() {
    // Widgets cannot mask their children with a gradient, so the fades are drawn over the
    // content in the colour it lies on: the view's own, else the window's.
    QColor ground = options_.highlighted ? SettingsColors::of(*this).accentAt(0.25) : options_.backgroundColor;
    if (ground.alpha() < 255) ground = window()->palette().color(QPalette::Window);
    QPainter p(fades_);
    QLinearGradient fade(0, 0, 0, fades_->height());
    for (const auto& [at, opacity] : featherStops(fades_->height(), options_.fadeLength)) {
        QColor c = ground;
        c.setAlphaF(float(1 - opacity));
        fade.setColorAt(at, c);
    }
    p.fillRect(fades_->rect(), fade);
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
    if (fades_) fades_->setGeometry(scroll_->viewport()->geometry());
}

}  // namespace corvalle
