#pragma once

#include "Platform/sim/Journal.h"
#include "Platform/sim/SimAudioSystem.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

namespace varomint::test {

// The simulated desktop's default output device, whose volume and mute the test sets as another
// program would (`external`) and reads back after the controller wrote them. Changes are
// delivered before each call returns.
class SimOutputDevice {
public:
    static constexpr quint32 kId = 7;

    explicit SimOutputDevice(platform::test::SimScope& sim, float volume = 0.5f) : sim_(sim) { plug(volume); }

    void external(float volume, bool muted) {
        audio().changeVolume(kId, volume);
        audio().changeMute(kId, muted);
        settle();
    }
    // The device comes back as the default output, or goes and leaves none.
    void plug(float volume = 0.5f) {
        if (plugged_) return;
        plugged_ = true;
        audio().plug({.id = kId, .name = QStringLiteral("Speakers"), .transport = QStringLiteral("bltn"),
                      .output = true, .volume = volume});
        audio().changeDefaultOutput(kId);
        settle();
    }
    void unplug() {
        if (!plugged_) return;
        plugged_ = false;
        audio().unplug(kId);
        settle();
    }

    float level() const { return float(audio().volume(kId).value_or(-1)); }
    bool muted() const { return audio().mute(kId).value_or(false); }
    int writes() const { return int(sim_.journal().count("audio.setVolume")); }

private:
    platform::sim::SimAudioSystem& audio() const { return sim_.audioSystem(); }
    void settle() const { sim_.exec().runUntilIdle(); }

    platform::test::SimScope& sim_;
    bool plugged_ = false;
};

}  // namespace varomint::test
