#include "VaroMint_Pro/ui/MarqueeText.h"

#include "Platform/core/Platform.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace varomint {

namespace {
constexpr int kFrameInterval = 16;  // milliseconds between redraws during a pass
}

MarqueeText::MarqueeText(QString text, double startDelay, std::optional<double> maxWidth, QWidget* parent,
                         platform::Platform* platform)
    : QWidget(parent), text_(std::move(text)), startDelay_(startDelay), maxWidth_(maxWidth),
      scroller_(platform ? *platform : platform::Platform::current()), repaint_(new QTimer(this)) {
    repaint_->setInterval(kFrameInterval);
    connect(repaint_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    measure();
    refresh();
}

MarqueeText::~MarqueeText() = default;

void MarqueeText::measure() {
    textWidth_ = fontMetrics().horizontalAdvance(text_);
    lineHeight_ = QFontMetricsF(font()).height();
    layout_ = QStaticText(text_);
    layout_.setTextFormat(Qt::PlainText);
    layout_.prepare(QTransform(), font());
}

void MarqueeText::drawLine(QPainter& painter, double x) const {
    // Where a one-line text centred in the height has its top.
    painter.drawStaticText(QPointF(x, (height() - lineHeight_) / 2), layout_);
}

bool MarqueeText::isMarquee() const { return maxWidth_ && textWidth() > *maxWidth_; }

void MarqueeText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    measure();
    refresh();
    updateGeometry();
    update();
}

QSize MarqueeText::sizeHint() const {
    const int width = isMarquee() ? int(std::ceil(*maxWidth_)) : int(std::ceil(textWidth()));
    return {width, fontMetrics().height()};
}

void MarqueeText::refresh() {
    if (!isMarquee()) {
        repaint_->stop();
        return;
    }
    scroller_.update({text_, textWidth(), *maxWidth_, startDelay_, kSpeed, kSpacing, kFadeLength});
    scroller_.layout(height());
    repaint_->start();
}

void MarqueeText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refresh();
}

void MarqueeText::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    scroller_.setWindowVisible(true);
    refresh();
}

void MarqueeText::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    scroller_.setWindowVisible(false);
    repaint_->stop();
}

void MarqueeText::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange && !parentWidget()) scroller_.leaveWindow();
    if (event->type() == QEvent::FontChange) {
        measure();
        refresh();
    }
}

void MarqueeText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRectF area = rect();
    if (!isMarquee()) {
        drawLine(painter, 0);
        return;
    }
    // Both copies on a layer, then the soft edges cut into it.
    QImage layer(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(devicePixelRatioF());
    layer.fill(Qt::transparent);
    {
        QPainter text(&layer);
        text.setFont(font());
        text.setPen(painter.pen());
        const double x = kFadeLength + scroller_.offset();
        const double repeat = textWidth() + kSpacing;
        drawLine(text, x);
        drawLine(text, x + repeat);
        text.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient mask(0, 0, area.width(), 0);
        const auto [from, to] = MarqueeScroller::maskStops(*scroller_.config());
        mask.setColorAt(0, Qt::transparent);
        mask.setColorAt(from, Qt::black);
        mask.setColorAt(to, Qt::black);
        mask.setColorAt(1, Qt::transparent);
        text.fillRect(area, mask);
    }
    painter.drawImage(0, 0, layer);
}

}  // namespace varomint
