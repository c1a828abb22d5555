#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include <functional>
#include <memory>

class QPainter;

namespace varomint {

// A picture that repeats for ever, drawn once into frames and then played.
class LoopedSceneSource {
public:
    virtual ~LoopedSceneSource() = default;
    virtual int fps() const = 0;
    virtual double loopDuration() const = 0;         // seconds
    virtual double maxPixelDimension() const = 0;    // of a frame's longer side
    virtual double phase() const { return 0; }        // seconds into the loop where playback starts
    // Draws one frame; `painter` works in points, origin top left. `progress` is in [0, 1).
    virtual void drawFrame(QPainter& painter, double width, double height, double time, double progress) const = 0;
    // Sources are values: equal ones render the same frames.
    virtual bool equals(const LoopedSceneSource& other) const = 0;
};

// The time the first frame is drawn for.
inline constexpr double kLoopedSceneFirstFrameTime = 100;

// The scale frames are rendered at: the screen's, lowered so the longer side stays within the
// source's cap.
double loopedSceneScale(const LoopedSceneSource& source, double width, double height, double screenScale);
// How many frames one loop has: loopDuration × fps rounded up, at least 1 (fps at least 1).
int loopedSceneFrameCount(const LoopedSceneSource& source);
// All frames of one loop at a size in points; none for an empty size or once `cancelled`
// answers true (it is asked before each frame). Any thread.
QList<QImage> renderLoopedFrames(const LoopedSceneSource& source, double width, double height, double screenScale,
                                 const std::function<bool()>& cancelled = {});

// Where each frame differs from the one played before it (the last before the first), in the
// frames' pixels: the bounding rectangle of the pixels that changed, empty where none did, the
// whole frame where the sizes differ. Any thread.
QList<QRect> loopedFrameChanges(const QList<QImage>& frames);

// How many frames after `frame` comes the next one that changes a pixel, in a loop whose frames
// change as `changes` (from loopedFrameChanges) says: 1 for the very next, the frame count when
// only `frame` itself does, 0 when the loop is still.
int loopedFramesUntilChange(const QList<QRect>& changes, int frame);
// Where frame `to` differs from frame `from`, played forward from one to the other: every change
// on the way; empty for the same frame.
QRect loopedChangesBetween(const QList<QRect>& changes, int from, int to);

// Which frame shows `elapsed` seconds after playback of `frameCount` frames at `fps` started
// from `phase`: the loop lasts frameCount ÷ fps, and playback starts at the phase's remainder
// in it.
int loopedFrameIndex(int frameCount, int fps, double phase, double elapsed);

// The frame due `elapsed` seconds into playback from `phase` of a loop whose frames change as
// `changes` says, and the seconds to wait for the next frame that changes a pixel (waking just
// after it starts, and no sooner than a display's frame); a wait of 0 when none ever does. Any
// thread.
struct LoopedFrameStep {
    int frame = 0;
    double wait = 0;
};
LoopedFrameStep loopedFrameStep(const QList<QRect>& changes, int fps, double phase, double elapsed);

}  // namespace varomint
