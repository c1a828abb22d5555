#pragma once

#include "Platform/core/Subscription.h"

#include <functional>
#include <optional>

namespace platform {
class PowerSources;
}

namespace varomint {

// Runs a callback on the main queue whenever the power sources change, for as long as it lives.
// When the system gives no change notifications it exists all the same and never fires. [main]
class PowerSourceObserver {
public:
    PowerSourceObserver(platform::PowerSources& sources, std::function<void()> callback);
    PowerSourceObserver(const PowerSourceObserver&) = delete;
    PowerSourceObserver& operator=(const PowerSourceObserver&) = delete;

private:
    // Destroyed with the observer, which stops every later delivery.
    std::optional<platform::Subscription> subscription_;
};

}  // namespace varomint
