#pragma once

#include "Platform/audio/AudioSystem.h"
#include "Platform/core/Subscribers.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace platform {

// The listeners of an audio system, by what they follow. Thread-safe: a change may be told from
// the system's own thread; each listener runs on its queue.
class AudioListeners {
public:
    Subscription add(AudioListenTarget target, Queue& queue, AudioSystem::Listener listener);
    void notify(AudioListenTarget target) const;

private:
    using Key = std::pair<int, AudioDeviceId>;
    static Key keyOf(AudioListenTarget target);

    mutable std::mutex mutex_;
    std::map<Key, std::unique_ptr<Subscribers<>>> lists_;
};

}  // namespace platform
