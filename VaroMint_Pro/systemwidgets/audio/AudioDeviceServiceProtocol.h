#pragma once

#include "VaroMint_Pro/systemwidgets/audio/AudioDevice.h"

#include <QList>

#include <optional>

namespace varomint {

// The audio device service the container hands to the drawer, the audio widget and its panel.
// Every call asks the system again. [main]
class AudioDeviceServiceProtocol {
public:
    virtual ~AudioDeviceServiceProtocol() = default;

    virtual QList<AudioDevice> outputDevices() const = 0;
    virtual QList<AudioDevice> inputDevices() const = 0;
    virtual std::optional<AudioDevice> defaultOutputDevice() const = 0;
    virtual std::optional<AudioDevice> defaultInputDevice() const = 0;
    // Nothing is reported: callers show the chosen device as current whatever the system did.
    virtual void setDefaultOutputDevice(const AudioDevice& device) = 0;
    virtual void setDefaultInputDevice(const AudioDevice& device) = 0;
};

}  // namespace varomint
