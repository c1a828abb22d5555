#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kTrackOpacity = 0.15;
constexpr double kFillOpacity = 0.8;
constexpr double kDraggingThumbScale = 1.15;
constexpr double kThumbScaleSeconds = 0.15;

QColor white(double opacity) {
    QColor color(Qt::white);
    color.setAlphaF(float(opacity));
    return color;
}

// A capsule `thickness` across, `length` along the axis from its leading (or bottom) end.
QPainterPath capsule(bool horizontal, QSizeF area, double thickness, double length) {
    const QRectF rect = horizontal ? QRectF(0, (area.height() - thickness) / 2, length, thickness)
                                   : QRectF((area.width() - thickness) / 2, area.height() - length, thickness, length);
    const double radius = std::min(thickness, length) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

InlineSlider::InlineSlider(Qt::Orientation orientation, double trackHeight, double thumbSize, QWidget* parent)
    : InlineSlider(0, 1, orientation, trackHeight, thumbSize, parent) {}

InlineSlider::InlineSlider(double lower, double upper, Qt::Orientation orientation, double trackHeight,
                           double thumbSize, QWidget* parent)
    : QWidget(parent),
      lower_(lower),
      upper_(upper),
      axis_(orientation),
      trackHeight_(trackHeight),
      thumbSize_(thumbSize),
      value_(lower) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                                : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
}

void InlineSlider::setValue(double value) {
    if (value == value_) return;
    value_ = value;
    update();
}

double InlineSlider::usableLength() const { return (axis_ == Qt::Horizontal ? width() : height()) - thumbSize_; }

double InlineSlider::valueAt(QPointF point) const {
    const double usable = usableLength();
    // A slider no longer than its thumb has no travel: it stands at the lower end.
    if (!(usable > 0)) return lower_;
    const double along = axis_ == Qt::Horizontal ? point.x() : point.y();
    double t = (along - thumbSize_ / 2) / usable;
    if (axis_ == Qt::Vertical) t = 1 - t;
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
    return lower_ + (upper_ - lower_) * t;
}

QPointF InlineSlider::thumbCentre() const {
    const double span = upper_ - lower_;
    const double fraction = span > 0 ? (value_ - lower_) / span : 0;
    const double centre = fraction * usableLength() + thumbSize_ / 2;
    return axis_ == Qt::Horizontal ? QPointF(centre, height() / 2.0) : QPointF(width() / 2.0, height() - centre);
}

QSize InlineSlider::sizeHint() const {
    const int across = int(std::ceil(thumbSize_));
    const int along = int(std::ceil(thumbSize_ * 4));
    return axis_ == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

QSize InlineSlider::minimumSizeHint() const {
    const int across = int(std::ceil(thumbSize_));
    return QSize(across, across);
}

void InlineSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const bool horizontal = axis_ == Qt::Horizontal;
    const QSizeF area = size();
    const double length = horizontal ? area.width() : area.height();
    const QPointF thumb = thumbCentre();
    const double centre = horizontal ? thumb.x() : area.height() - thumb.y();

    p.fillPath(capsule(horizontal, area, trackHeight_, length), white(kTrackOpacity));
    if (centre > 0) p.fillPath(capsule(horizontal, area, trackHeight_, centre), white(kFillOpacity));

    const double diameter = thumbSize_ * thumbScale_;
    const QRectF knob(thumb.x() - diameter / 2, thumb.y() - diameter / 2, diameter, diameter);
    // A soft shadow a point below, so the white thumb reads on a light background too.
    for (int ring = 2; ring >= 1; --ring) {
        p.setBrush(QColor(0, 0, 0, 32 / ring));
        p.drawEllipse(knob.translated(0, 1).adjusted(-ring, -ring, ring, ring));
    }
    p.setBrush(QColor(0, 0, 0, 64));
    p.drawEllipse(knob.translated(0, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(knob);
}

void InlineSlider::handleDrag(QPointF point) {
    if (!isDragging_) {
        isDragging_ = true;
        curveTo(thumbAnimation_, seconds(kThumbScaleSeconds), TimingCurve::easeOut(), thumbScale_,
                kDraggingThumbScale, [this] { update(); });
        emit draggingChanged(true);
    }
    const double next = valueAt(point);
    if (next == value_) return;
    value_ = next;
    update();
    emit valueChanged(value_);
}

void InlineSlider::endDrag() {
    if (!isDragging_) return;
    isDragging_ = false;
    curveTo(thumbAnimation_, seconds(kThumbScaleSeconds), TimingCurve::easeOut(), thumbScale_, 1, [this] { update(); });
    emit draggingChanged(false);
}

// The press and the drag are the slider's own: Qt keeps sending the moves here while the button
// is down, also outside the slider, and no window drag starts under it.
void InlineSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    handleDrag(event->position());
    event->accept();
}

void InlineSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!isDragging_) {
        event->ignore();
        return;
    }
    handleDrag(event->position());
    event->accept();
}

void InlineSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!isDragging_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The release position is not written: the last drag position stands.
    endDrag();
    event->accept();
}

}  // namespace varomint
