#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QAbstractButton>
#include <QUuid>

namespace varomint {

class MediaButtonStyle;

enum class SkipDirection { forward, backward };

// A skip button of two arrows that slide on by one every press: a new pair comes in from the
// leading edge while the old pair leaves to the trailing edge, and the pair dips to 0.85 and
// back. Backward draws the arrows mirrored. `clicked` is emitted once per press, right away; a
// press during the sequence starts it over. [main]
class AnimatedSkipButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double kHoverSize = 36;
    static constexpr double kPressedScale = 0.85;
    // The label's frame; a background adds 2 on each side.
    static constexpr double kLabelWidth = 20;
    static constexpr double kLabelHeight = 28;
    static constexpr double kBackgroundMargin = 2;

    AnimatedSkipButton(SkipDirection direction, bool showBackground, QWidget* parent = nullptr);
    ~AnimatedSkipButton() override;

    SkipDirection direction() const { return direction_; }
    // Kept for the caller; the animation follows presses only.
    bool trigger() const { return trigger_; }
    void setTrigger(bool trigger) { trigger_ = trigger; }

    // The press sequence's state: the arrows' identity, their generation, the pair's scale and
    // how far the newest generation has come in (1 when settled).
    const QUuid& animationID() const { return animationID_; }
    int phase() const { return phase_; }
    double scale() const { return scale_.value(); }
    double transitionProgress() const { return transition_.value(); }
    bool isSequenceRunning() const { return sequence_.isValid() && !sequence_.isCancelled(); }
    const MediaButtonStyle& style() const { return *style_; }
    // Where the arrows' frame lies in the widget.
    QRectF labelRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void runPressSequence();
    void cancelSequence();
    void paintArrows(QPainter& painter, const QRectF& label);

    SkipDirection direction_;
    bool showBackground_;
    bool trigger_ = false;
    bool hovering_ = false;
    QUuid animationID_;
    int phase_ = 0;
    AnimatedValue scale_;
    AnimatedValue transition_;
    // The pending step of the running sequence; cancelling it ends the sequence.
    platform::WorkItem sequence_;
    MediaButtonStyle* style_;
};

}  // namespace varomint
