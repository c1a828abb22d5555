#pragma once

#include "Platform/haptics/Haptics.h"

namespace platform::sim {

class Journal;

// Journals each pattern as "haptics.perform" with "pattern" and "time". The simulated machine
// has a force-touch trackpad unless a test takes it away. [main]
class SimHaptics : public Haptics {
public:
    explicit SimHaptics(Journal& journal) : journal_(journal) {}
    bool isAvailable() const override { return hasForceTouchTrackpad_; }
    void perform(Pattern pattern, int performanceTime = 0) override;

    void setForceTouchTrackpad(bool present) { hasForceTouchTrackpad_ = present; }

private:
    Journal& journal_;
    bool hasForceTouchTrackpad_ = true;
};

}  // namespace platform::sim
