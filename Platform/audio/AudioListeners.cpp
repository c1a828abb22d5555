#include "Platform/audio/AudioListeners.h"

namespace platform {

AudioListeners::Key AudioListeners::keyOf(AudioListenTarget target) {
    const bool perDevice = target.property != AudioListenTarget::Property::defaultOutput;
    return {int(target.property), perDevice ? target.device : 0};
}

Subscription AudioListeners::add(AudioListenTarget target, Queue& queue, AudioSystem::Listener listener) {
    std::lock_guard lock(mutex_);
    auto& list = lists_[keyOf(target)];
    if (!list) list = std::make_unique<Subscribers<>>();
    return list->add(queue, std::move(listener));
}

void AudioListeners::notify(AudioListenTarget target) const {
    std::lock_guard lock(mutex_);
    // Deliveries are posted to the listeners' queues, so none runs under this lock.
    if (auto it = lists_.find(keyOf(target)); it != lists_.end()) it->second->notify();
}

}  // namespace platform
