#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceChangeObserver.h"

#include "Platform/audio/AudioSystem.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

namespace varomint {

AudioDeviceChangeObserver::AudioDeviceChangeObserver(std::function<void()> callback)
    : AudioDeviceChangeObserver(platform::Platform::current(), std::move(callback)) {}

AudioDeviceChangeObserver::AudioDeviceChangeObserver(platform::Platform& platform, std::function<void()> callback)
    : callback_(std::make_shared<std::function<void()>>(std::move(callback))) {
    platform::Queue& main = platform.executor().main();
    listenerBlock_ = platform.audioSystem().addListener(
        platform::AudioListenTarget::defaultOutput(), main,
        [&main, weak = std::weak_ptr(callback_)] {
            // Views change on a later turn than the system's notice, and not at all once the
            // observer is gone.
            main.post([weak] {
                if (const std::shared_ptr<std::function<void()>> notify = weak.lock(); notify && *notify) (*notify)();
            });
        });
}

AudioDeviceChangeObserver::~AudioDeviceChangeObserver() { listenerBlock_.cancel(); }

}  // namespace varomint
