#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/ax/AXError.h"
#include "Platform/core/Types.h"

#include <map>
#include <mutex>
#include <optional>

namespace platform {

// The messaging timeouts callers set (AXUIElementSetMessagingTimeout): per element, and on the
// system-wide element for every element without one of its own; zero goes back to the
// default. Thread-safe.
class MessagingTimeouts {
public:
    explicit MessagingTimeouts(AXElement systemWide) : systemWide_(systemWide) {}

    AXError set(const AXElement& element, float seconds);
    // The element's own timeout, else the system-wide one, else `fallback`.
    Duration timeoutFor(const AXElement& element, float fallback) const;

private:
    const AXElement systemWide_;
    mutable std::mutex mutex_;
    std::map<std::pair<qint32, quint64>, float> timeouts_;
    std::optional<float> systemWideTimeout_;
};

}  // namespace platform
