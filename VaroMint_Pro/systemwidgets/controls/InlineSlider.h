#pragma once

#include <QWidget>

namespace varomint {

// A thin track with a round thumb for a value from 0 to 1: from the left, or from the bottom on
// the vertical axis. A press on the track moves the thumb there and dragging follows the
// pointer, each move announced by valueChanged. [main]
class InlineSlider : public QWidget {
    Q_OBJECT

public:
    InlineSlider(Qt::Orientation orientation, double trackHeight, double thumbSize, QWidget* parent = nullptr);

    double value() const { return value_; }
    // Moves the thumb without announcing it; clamped to 0…1.
    void setValue(double value);
    bool isDragging() const { return dragging_; }
    // The value under a point of the widget, clamped to 0…1.
    double valueAt(QPointF point) const;
    // The thumb's centre for the current value.
    QPointF thumbCentre() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveTo(QPointF point);
    // The length along the axis that the thumb's centre travels over.
    double travel() const;

    const Qt::Orientation orientation_;
    const double trackHeight_;
    const double thumbSize_;
    double value_ = 0;
    bool dragging_ = false;
};

}  // namespace varomint
