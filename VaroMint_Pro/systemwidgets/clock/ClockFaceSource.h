#pragma once

#include "VaroMint_Pro/ui/LoopedScene.h"

class QPainter;

namespace varomint {

// The clock's analog face as a looped scene: one frame per second of the minute hour:minute,
// played from `second` on. Faces of one hour and minute are equal whatever their second, so the
// ticks within a minute keep the frames already rendered.
class ClockFaceSource final : public LoopedSceneSource {
public:
    static constexpr int kFramesPerSecond = 1;
    static constexpr double kLoopSeconds = 60;
    static constexpr double kMaxRenderSize = 160;

    ClockFaceSource(int hour, int minute, int second) : hour_(hour), minute_(minute), second_(second) {}

    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }

    int fps() const override { return kFramesPerSecond; }
    double loopDuration() const override { return kLoopSeconds; }
    double maxPixelDimension() const override { return kMaxRenderSize; }
    double phase() const override { return second_; }
    // The face `progress` × 60 seconds past hour:minute:00: a black dial with 60 ticks, the
    // hour, minute and second hands and a red centre dot. `time` plays no part.
    void drawFrame(QPainter& painter, double width, double height, double time, double progress) const override;
    bool equals(const LoopedSceneSource& other) const override;

    // The seconds past the minute that the frame at `progress` shows, 0 to 59.
    static int secondsAt(double progress);

private:
    int hour_;
    int minute_;
    int second_;
};

}  // namespace varomint
