#pragma once

namespace platform {

// The haptic feedback performer of the trackpad. [main]
class Haptics {
public:
    enum class Pattern { generic = 0, alignment = 1, levelChange = 2 };

    virtual ~Haptics() = default;
    // Whether the machine has a trackpad that can be felt (a force-touch trackpad); without one
    // the feedback settings mean nothing and are not offered.
    virtual bool isAvailable() const = 0;
    // `performanceTime`: 0 default, 1 now, 2 when the screen next draws.
    virtual void perform(Pattern pattern, int performanceTime = 0) = 0;
};

// A desktop without haptic hardware: nothing is felt.
class NoHaptics : public Haptics {
public:
    bool isAvailable() const override { return false; }
    void perform(Pattern, int) override {}
};

}  // namespace platform
