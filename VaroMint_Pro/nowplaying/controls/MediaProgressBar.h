#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace varomint {

class MediaServiceProtocol;

// The position of the current track: a bar that fills with the elapsed share, grows from 6 to
// 10 under the pointer and while dragged, and seeks where the pointer is released (a drag
// starts after more than 2 points sideways); below it the elapsed time and the duration, or the
// remaining time. While the track plays it redraws four times a second from the service's
// interpolated position; paused it redraws only when something changes. [main]
class MediaProgressBar : public QWidget {
    Q_OBJECT

public:
    static constexpr double kBarHeight = 6;
    static constexpr double kBarHeightExpanded = 10;
    // The row the bar lies in, which takes hover and drags.
    static constexpr double kBarContainerHeight = 10;
    static constexpr double kSpacing = 2;
    static constexpr double kDragThreshold = 2;
    static constexpr double kRestingLabelOpacity = 0.7;

    MediaProgressBar(MediaServiceProtocol* mediaService, bool showRemainingTime, QWidget* parent = nullptr);
    ~MediaProgressBar() override;

    bool showsRemainingTime() const { return showRemainingTime_; }

    // What the bar shows now.
    double elapsed() const { return elapsed_; }
    double progress() const { return progress_; }
    const QString& elapsedText() const { return elapsedText_; }
    const QString& rightText() const { return rightText_; }
    bool isHovering() const { return hovering_; }
    bool isDragging() const { return dragging_; }
    // The bar's height now, between 6 and 10, and the labels' opacity.
    double barHeight() const;
    double labelOpacity() const;
    // The row the bar lies in, over the full width.
    QRectF barContainerRect() const;
    // Whether the four-a-second redraw runs.
    bool isTicking() const { return tick_.isValid(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void followPlayback();
    void scheduleTick();
    void setHovering(bool hovering);
    double duration() const;
    double positionAt(double x) const;
    double barWidth() const { return width(); }
    bool overBar(const QPointF& position) const { return barContainerRect().contains(position); }

    QPointer<MediaServiceProtocol> service_;
    bool showRemainingTime_;
    bool hovering_ = false;
    bool dragging_ = false;
    bool gestureActive_ = false;
    double pressX_ = 0;
    double tempPosition_ = 0;
    double elapsed_ = 0;
    double progress_ = 0;
    QString elapsedText_;
    QString rightText_;
    // 0 at rest, 1 hovered or dragged: the bar's height and the labels' opacity follow it.
    AnimatedValue expansion_;
    platform::WorkItem tick_;
};

}  // namespace varomint
