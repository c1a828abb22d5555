#pragma once

#include <functional>

namespace varomint {

// The feedback of editing a profile inside the dock, by the intensity each asks for: a drop
// that wrote (light), a new slot or group under the drag (medium), a drag arming (full).
struct ProfileEditHaptics {
    std::function<void()> light;
    std::function<void()> medium;
    std::function<void()> full;

    // The system's feedback at the chosen "hapticIntensity".
    static ProfileEditHaptics system();
};

}  // namespace varomint
