#pragma once

#include "Platform/core/Subscription.h"

#include <functional>
#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

// Runs `callback` on the main thread after every change of the system's default output device,
// on a later turn of the main queue than the system's notice, for as long as it lives. [main]
class AudioDeviceChangeObserver {
public:
    explicit AudioDeviceChangeObserver(std::function<void()> callback);
    AudioDeviceChangeObserver(platform::Platform& platform, std::function<void()> callback);
    ~AudioDeviceChangeObserver();
    AudioDeviceChangeObserver(const AudioDeviceChangeObserver&) = delete;
    AudioDeviceChangeObserver& operator=(const AudioDeviceChangeObserver&) = delete;

private:
    // Shared with the queued work items, which run it only while the observer lives.
    std::shared_ptr<std::function<void()>> callback_;
    platform::Subscription listenerBlock_;
};

}  // namespace varomint
