#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QWidget>

namespace varomint {

// The program's own slider: a capsule track with a white fill and a round white thumb, along or
// up, for a value inside a closed range. A press moves the value to the pressed point at once
// and the drag is followed, also outside the slider, until the release; each write is announced
// by valueChanged. [main]
class InlineSlider : public QWidget {
    Q_OBJECT

public:
    // Vertical sliders grow upwards. The slider is `thumbSize` thick across its axis.
    InlineSlider(Qt::Orientation orientation, double trackHeight, double thumbSize, QWidget* parent = nullptr);
    InlineSlider(double lower, double upper, Qt::Orientation orientation, double trackHeight, double thumbSize,
                 QWidget* parent = nullptr);

    double value() const { return value_; }
    // Moves the thumb without announcing it. A value outside the range is drawn where it
    // falls, off the track.
    void setValue(double value);
    double lower() const { return lower_; }
    double upper() const { return upper_; }
    Qt::Orientation axis() const { return axis_; }
    double trackHeight() const { return trackHeight_; }
    double thumbSize() const { return thumbSize_; }
    // True from the press until the release.
    bool isDragging() const { return isDragging_; }

    // The value a press or drag at `point` writes, inside the range.
    double valueAt(QPointF point) const;
    // The thumb's centre for the current value.
    QPointF thumbCentre() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);
    void draggingChanged(bool dragging);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void handleDrag(QPointF point);
    void endDrag();
    // The length along the axis that the thumb's centre travels over.
    double usableLength() const;

    const double lower_;
    const double upper_;
    const Qt::Orientation axis_;
    const double trackHeight_;
    const double thumbSize_;
    double value_;
    bool isDragging_ = false;
    double thumbScale_ = 1;
    Animation thumbAnimation_;
};

}  // namespace varomint
