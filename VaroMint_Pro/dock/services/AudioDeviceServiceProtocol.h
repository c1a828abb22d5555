#pragma once

namespace varomint {

// The audio device service as the dock windows hand it on.
class AudioDeviceServiceProtocol {
public:
    virtual ~AudioDeviceServiceProtocol() = default;
};

}  // namespace varomint
