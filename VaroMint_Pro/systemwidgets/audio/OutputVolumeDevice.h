#pragma once

#include <functional>

namespace varomint {

// The current output device's volume and mute switch, as the audio service reaches them.
// [main]
class OutputVolumeDevice {
public:
    virtual ~OutputVolumeDevice() = default;

    // 0 to 1.
    virtual float volume() const = 0;
    virtual bool isMuted() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual void setMuted(bool muted) = 0;
    // `changed` runs on the main thread whenever the volume or the mute state changes, by this
    // program or another one; the last handler given replaces any earlier one.
    virtual void setChangeHandler(std::function<void()> changed) = 0;
};

}  // namespace varomint
