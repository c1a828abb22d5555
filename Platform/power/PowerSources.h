#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Value.h"

#include <functional>
#include <optional>

namespace platform {

// The computer's power sources, read as the system's power-source dictionaries. Each source's
// description is a map with the keys "Current Capacity" (integer, percent), "Is Charging" (bool),
// "Time to Empty" and "Time to Full Charge" (integer minutes), any of which may be missing or of
// another type; readers check every one. [main]
class PowerSources {
public:
    using Callback = std::function<void()>;

    virtual ~PowerSources() = default;
    // A snapshot of every source; absent when there is none to take.
    virtual Value copyInfo() const = 0;
    // The sources in `info`, as a list (absent when `info` holds none).
    virtual Value copyList(const Value& info) const = 0;
    // The description of `source`, one of copyList's entries, in `info`; absent when unknown.
    virtual Value description(const Value& info, const Value& source) const = 0;
    // Calls `callback` on the main queue whenever a source changes; nothing when no change
    // notifications can be had.
    virtual std::optional<Subscription> subscribe(Callback callback) = 0;
};

}  // namespace platform
