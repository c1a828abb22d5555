#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <optional>

class QExposeEvent;
class QWidget;

namespace varomint {

// Holds a window's repaints to the display's rate. Pointer events, the frame clock and the
// springs each ask for a repaint at their own rate; one asked for within a frame of the last
// waits for the frame's end, and everything asked for meanwhile is drawn with it. An expose of
// the shown window (a shaped window exposes what its shape takes in) is answered from the
// backing store, which holds the last frame, rather than by drawing one out of turn. Main thread.
class FramePacedRepaint final : public QObject {
public:
    // Paces `window` (a top-level widget) and is its child.
    FramePacedRepaint(QWidget* window, platform::Duration interval);

    // The repaints the window has drawn since it was paced.
    int repaints() const { return repaints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();
    void watchNativeWindow();
    bool answerExpose(const QExposeEvent& event);

    QWidget* window_;
    QPointer<QWindow> watchedNative_;
    platform::Duration interval_;
    std::optional<platform::Duration> lastRepaint_;
    platform::WorkItem held_;
    bool releasing_ = false;
    int repaints_ = 0;
};

}  // namespace varomint
