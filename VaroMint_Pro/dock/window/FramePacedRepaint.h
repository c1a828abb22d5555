#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWindow>

#include <optional>

class QExposeEvent;
class QWidget;

namespace varomint {

// Holds a window's repaints to the display's rate. Pointer events, the frame clock and the
// springs each ask for a repaint at their own rate; one asked for before the next frame is due
// waits for it, and everything asked for meanwhile is drawn with it. Frames are due on the
// display's beat, the one the animations step on, so one drawn a little late (timers keep whole
// milliseconds) does not delay those after it, one asked for a little early is that frame's, and
// the springs that step on a beat are drawn by that beat's repaint. An expose of the shown window (a shaped
// window is exposed where its shape grew, a moment after the frame that grew it) is a frame too:
// answered from the backing store, which holds the last frame, rather than by drawing one out of
// turn, and within a beat of the last frame flushed right after the next one. Main thread.
class FramePacedRepaint final : public QObject {
public:
    // How early a request may come and still be drawn as its frame (a timer's rounding).
    static constexpr platform::Duration kEarlyAllowance{1'000'000};

    // Paces `window` (a top-level widget) and is its child.
    explicit FramePacedRepaint(QWidget* window);

    // The repaints the window has drawn since it was paced.
    int repaints() const { return repaints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws what is asked for now, then flushes what was exposed meanwhile.
    void release();
    void hold(platform::Duration until);
    void flushExposed();
    void watchNativeWindow();
    bool answerExpose(const QExposeEvent& event);

    QWidget* window_;
    QPointer<QWindow> watchedNative_;
    std::optional<platform::Duration> nextFrame_;  // when the next frame is due
    platform::WorkItem held_;
    QRegion exposed_;  // flushed with the next frame
    bool releasing_ = false;
    int repaints_ = 0;
};

}  // namespace varomint
