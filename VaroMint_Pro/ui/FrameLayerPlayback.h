#pragma once

#include "Platform/windows/OwnWindows.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>

class QWidget;

namespace platform {
class Platform;
}  // namespace platform

namespace varomint {

// Plays a view's finished pixels, one picture a frame, as a layer of the window system over
// the view, so that the window draws nothing while they loop. While they play, the moment any
// view of the window draws where the view shows, or the view or one it lies in moves, resizes
// or hides, the layer is gone and `takenBack` is told: nothing newer is ever hidden beneath it.
// [main]
class FrameLayerPlayback : public QObject {
    Q_OBJECT

public:
    FrameLayerPlayback(QWidget* view, platform::Platform& platform, std::function<void()> takenBack);
    ~FrameLayerPlayback() override;

    // Where the view shows in its window's device pixels; empty where the window system has no
    // layers, or the view's pixels do not fall on whole device pixels (a fractional scale),
    // which no layer can cover exactly.
    QRect windowPixels() const;
    // The view's finished pixels as its window draws them now, with whatever lies beneath and
    // above it; sized to `windowPixels()`.
    QImage finishedPixels() const;

    // Shows `frames` (each sized to `windowPixels()`) over the view, each when `schedule` says,
    // the first at once; false when the window system cannot.
    bool start(const QList<QImage>& frames, platform::FrameLayer::Schedule schedule);
    // Ends the layer without telling `takenBack`.
    void stop();
    bool isPlaying() const { return layer_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the view shows, in its window's points.
    QRect windowArea() const;
    void takeBack();

    QWidget* view_;
    platform::Platform& platform_;
    std::function<void()> takenBack_;
    std::unique_ptr<platform::FrameLayer> layer_;
    QRect area_;  // in the window's points, while playing
};

}  // namespace varomint
