#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

double clamped(double value) { return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0; }

}  // namespace

InlineSlider::InlineSlider(Qt::Orientation orientation, double trackHeight, double thumbSize, QWidget* parent)
    : QWidget(parent), orientation_(orientation), trackHeight_(trackHeight), thumbSize_(thumbSize) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                                : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
}

void InlineSlider::setValue(double value) {
    const double next = clamped(value);
    if (next == value_) return;
    value_ = next;
    update();
}

double InlineSlider::travel() const {
    const double length = orientation_ == Qt::Horizontal ? width() : height();
    return std::max(0.0, length - thumbSize_);
}

double InlineSlider::valueAt(QPointF point) const {
    const double span = travel();
    if (span <= 0) return 0;
    const double along = orientation_ == Qt::Horizontal ? point.x() - thumbSize_ / 2
                                                        : height() - thumbSize_ / 2 - point.y();
    return clamped(along / span);
}

QPointF InlineSlider::thumbCentre() const {
    const double offset = thumbSize_ / 2 + value_ * travel();
    return orientation_ == Qt::Horizontal ? QPointF(offset, height() / 2.0) : QPointF(width() / 2.0, height() - offset);
}

QSize InlineSlider::sizeHint() const {
    const int across = int(std::ceil(std::max(thumbSize_, trackHeight_)));
    const int along = int(std::ceil(thumbSize_ * 4));
    return orientation_ == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

QSize InlineSlider::minimumSizeHint() const {
    const int across = int(std::ceil(std::max(thumbSize_, trackHeight_)));
    const int along = int(std::ceil(thumbSize_));
    return orientation_ == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

void InlineSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = systemColorScheme();
    const QPointF thumb = thumbCentre();
    const bool horizontal = orientation_ == Qt::Horizontal;
    const double inset = thumbSize_ / 2 - trackHeight_ / 2;
    const QRectF track = horizontal ? QRectF(std::max(0.0, inset), (height() - trackHeight_) / 2,
                                             width() - 2 * std::max(0.0, inset), trackHeight_)
                                    : QRectF((width() - trackHeight_) / 2, std::max(0.0, inset), trackHeight_,
                                             height() - 2 * std::max(0.0, inset));
    const double radius = trackHeight_ / 2;
    QColor rest = primaryColor(scheme);
    rest.setAlphaF(0.18);
    QPainterPath whole;
    whole.addRoundedRect(track, radius, radius);
    p.fillPath(whole, rest);
    QRectF filled = track;
    if (horizontal) filled.setRight(thumb.x());
    else filled.setTop(thumb.y());
    QPainterPath done;
    done.addRoundedRect(filled, radius, radius);
    p.fillPath(done.intersected(whole), primaryColor(scheme));

    // A white thumb on a soft shadow, readable on either scheme.
    const QRectF knob(thumb.x() - thumbSize_ / 2, thumb.y() - thumbSize_ / 2, thumbSize_, thumbSize_);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(knob.translated(0, 0.5).adjusted(-0.5, -0.5, 0.5, 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(knob);
}

void InlineSlider::moveTo(QPointF point) {
    const double next = valueAt(point);
    if (next == value_) return;
    value_ = next;
    update();
    emit valueChanged(value_);
}

void InlineSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging_ = true;
    moveTo(event->position());
    event->accept();
}

void InlineSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        event->ignore();
        return;
    }
    moveTo(event->position());
    event->accept();
}

void InlineSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) {
        event->ignore();
        return;
    }
    moveTo(event->position());
    dragging_ = false;
    event->accept();
}

}  // namespace varomint
