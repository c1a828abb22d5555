#include "VaroMint_Pro/nowplaying/controls/MediaProgressBar.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/controls/ProgressTimeText.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MonospacedDigits.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace varomint {

namespace {

constexpr auto kTickInterval = 250ms;
constexpr SpringCurve kHoverSpring{0.2, 1};
constexpr SpringCurve kReleaseSpring{0.15, 1};
constexpr double kTrackOpacity = 0.45;

QFont labelFont() { return systemFont(SystemTextStyle::caption2); }

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace

MediaProgressBar::MediaProgressBar(MediaServiceProtocol* mediaService, bool showRemainingTime, QWidget* parent)
    : QWidget(parent),
      service_(mediaService),
      showRemainingTime_(showRemainingTime),
      expansion_(0, [this](double) { update(); }) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (service_) {
        connect(service_, &MediaServiceProtocol::currentMediaChanged, this, [this] {
            refresh();
            followPlayback();
        });
    }
    refresh();
}

MediaProgressBar::~MediaProgressBar() { tick_.cancel(); }

double MediaProgressBar::barHeight() const {
    return kBarHeight + (kBarHeightExpanded - kBarHeight) * expansion_.value();
}

double MediaProgressBar::labelOpacity() const {
    return kRestingLabelOpacity + (1 - kRestingLabelOpacity) * expansion_.value();
}

QSize MediaProgressBar::sizeHint() const {
    const double line = QFontMetricsF(labelFont()).height();
    return {200, int(std::ceil(kBarContainerHeight + kSpacing + line))};
}

QSize MediaProgressBar::minimumSizeHint() const { return {40, sizeHint().height()}; }

double MediaProgressBar::duration() const {
    // A player may report no duration, or a broken one: the bar then counts it as none.
    const double d = service_ ? service_->currentMedia().duration : 0;
    return std::isfinite(d) && d > 0 ? d : 0;
}

double MediaProgressBar::positionAt(double x) const {
    return duration() * std::clamp(x / barWidth(), 0.0, 1.0);
}

QRectF MediaProgressBar::barContainerRect() const {
    const double line = QFontMetricsF(labelFont()).height();
    const double top = (height() - (kBarContainerHeight + kSpacing + line)) / 2;
    return {0, top, double(width()), kBarContainerHeight};
}

void MediaProgressBar::refresh() {
    const double total = duration();
    elapsed_ = dragging_ ? tempPosition_ : (service_ ? finiteOrZero(service_->interpolatedElapsedTime()) : 0);
    progress_ = total > 0 ? std::clamp(elapsed_ / total, 0.0, 1.0) : 0;
    if (std::isnan(progress_)) progress_ = 0;
    elapsedText_ = formatProgressTime(elapsed_);
    rightText_ = showRemainingTime_ ? QStringLiteral("-") + formatProgressTime(std::max(total - elapsed_, 0.0))
                                    : formatProgressTime(total);
    update();
}

void MediaProgressBar::followPlayback() {
    tick_.cancel();
    tick_ = {};
    scheduleTick();
}

void MediaProgressBar::scheduleTick() {
    if (!service_ || !service_->currentMedia().isPlaying() || !isVisible()) return;
    tick_ = platform::Platform::current().executor().main().postAfter(kTickInterval, [this] {
        tick_ = {};
        refresh();
        scheduleTick();
    });
}

void MediaProgressBar::setHovering(bool hovering) {
    if (hovering_ == hovering) return;
    hovering_ = hovering;
    expansion_.spring(hovering_ || dragging_ ? 1 : 0, kHoverSpring);
}

void MediaProgressBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !overBar(event->position())) return QWidget::mousePressEvent(event);
    gestureActive_ = true;
    pressX_ = event->position().x();
    event->accept();
}

void MediaProgressBar::mouseMoveEvent(QMouseEvent* event) {
    const double x = event->position().x();
    if (!gestureActive_) {
        setHovering(overBar(event->position()));
        return;
    }
    if (!dragging_ && std::abs(x - pressX_) > kDragThreshold) {
        dragging_ = true;
        expansion_.set(1);
    }
    if (barWidth() > 0 && dragging_) {
        tempPosition_ = positionAt(x);
        refresh();
    }
}

void MediaProgressBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !gestureActive_) return QWidget::mouseReleaseEvent(event);
    gestureActive_ = false;
    if (barWidth() > 0 && service_) service_->seek(positionAt(event->position().x()));
    if (dragging_) {
        dragging_ = false;
        hovering_ = overBar(event->position());
        expansion_.spring(hovering_ ? 1 : 0, kReleaseSpring);
    }
    refresh();
}

void MediaProgressBar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovering(false);
}

void MediaProgressBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    followPlayback();
}

void MediaProgressBar::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    tick_.cancel();
    tick_ = {};
}

void MediaProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = panelColorScheme();
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const double top = barContainerRect().top();

    const double h = barHeight();
    const QRectF track(0, top + (kBarContainerHeight - h) / 2, width(), h);
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, h / 2, h / 2);
    QColor grey = systemGrayColor(scheme);
    grey.setAlphaF(float(grey.alphaF() * kTrackOpacity));
    p.fillPath(trackPath, grey);
    if (progress_ > 0) {
        QPainterPath fillPath;
        fillPath.addRoundedRect(QRectF(track.topLeft(), QSizeF(progress_ * width(), h)), h / 2, h / 2);
        p.fillPath(fillPath, primaryColor(scheme));
    }

    p.setFont(font);
    p.setOpacity(labelOpacity());
    p.setPen(secondaryColor(scheme));
    const double baseline = top + kBarContainerHeight + kSpacing + metrics.ascent();
    drawMonospacedDigits(p, QPointF(0, baseline), elapsedText_, metrics);
    drawMonospacedDigits(p, QPointF(width() - monospacedDigitsWidth(rightText_, metrics), baseline), rightText_, metrics);
}

}  // namespace varomint
