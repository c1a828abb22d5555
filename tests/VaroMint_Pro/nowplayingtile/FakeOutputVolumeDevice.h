#pragma once

#include "VaroMint_Pro/systemwidgets/audio/OutputVolumeDevice.h"

#include <functional>
#include <utility>

namespace varomint::test {

// An output device whose volume and mute switch the test sets, as another program would
// (`external`), and reads back after the controller wrote them.
class FakeOutputVolumeDevice : public OutputVolumeDevice {
public:
    float volume() const override { return level; }
    bool isMuted() const override { return muted; }
    void setVolume(float v) override {
        level = v;
        ++writes;
    }
    void setMuted(bool m) override { muted = m; }
    void setChangeHandler(std::function<void()> h) override { changed = std::move(h); }

    // A change made outside the controller, announced as the system would.
    void external(float v, bool m) {
        level = v;
        muted = m;
        if (changed) changed();
    }

    float level = 0.5f;
    bool muted = false;
    int writes = 0;
    std::function<void()> changed;
};

}  // namespace varomint::test
