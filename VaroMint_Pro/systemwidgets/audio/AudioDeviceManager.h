#pragma once

#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"

namespace varomint {

// The audio device service over the current platform's audio system. It keeps nothing: every
// call asks the system, so callers always see its current devices and defaults. [main]
class AudioDeviceManager final : public AudioDeviceServiceProtocol {
public:
    QList<AudioDevice> outputDevices() const override { return devices(AudioDeviceScope::output); }
    QList<AudioDevice> inputDevices() const override { return devices(AudioDeviceScope::input); }
    std::optional<AudioDevice> defaultOutputDevice() const override { return defaultDevice(AudioDeviceScope::output); }
    std::optional<AudioDevice> defaultInputDevice() const override { return defaultDevice(AudioDeviceScope::input); }
    void setDefaultOutputDevice(const AudioDevice& device) override {
        setDefaultDevice(device, AudioDeviceScope::output);
    }
    void setDefaultInputDevice(const AudioDevice& device) override { setDefaultDevice(device, AudioDeviceScope::input); }

    // The devices with streams in `scope`, in the system's order; a device whose name cannot be
    // read is left out.
    QList<AudioDevice> devices(AudioDeviceScope scope) const;
    // None when the device's name cannot be read.
    std::optional<AudioDevice> device(quint32 id) const;
    std::optional<AudioDevice> defaultDevice(AudioDeviceScope scope) const;
    // The system's answer is not reported.
    void setDefaultDevice(const AudioDevice& device, AudioDeviceScope scope);
};

}  // namespace varomint
