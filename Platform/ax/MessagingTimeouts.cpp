#include "Platform/ax/MessagingTimeouts.h"

#include <chrono>
#include <cmath>

namespace platform {

AXError MessagingTimeouts::set(const AXElement& element, float seconds) {
    if (element.isNull() || !std::isfinite(seconds) || seconds < 0) return AXError::illegalArgument;
    std::lock_guard lock(mutex_);
    if (element == systemWide_) {
        if (seconds == 0) systemWideTimeout_.reset();
        else systemWideTimeout_ = seconds;
    } else if (seconds == 0) {
        timeouts_.erase({element.pid(), element.id()});
    } else {
        timeouts_[{element.pid(), element.id()}] = seconds;
    }
    return AXError::success;
}

Duration MessagingTimeouts::timeoutFor(const AXElement& element, float fallback) const {
    float seconds = fallback;
    {
        std::lock_guard lock(mutex_);
        if (const auto it = timeouts_.find({element.pid(), element.id()}); it != timeouts_.end()) seconds = it->second;
        else if (systemWideTimeout_) seconds = *systemWideTimeout_;
    }
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace platform
