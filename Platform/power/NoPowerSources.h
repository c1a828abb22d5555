#pragma once

#include "Platform/power/PowerSources.h"

namespace platform {

// A computer without power sources to report: no snapshot, and no notifications.
class NoPowerSources final : public PowerSources {
public:
    Value copyInfo() const override { return {}; }
    Value copyList(const Value&) const override { return {}; }
    Value description(const Value&, const Value&) const override { return {}; }
    std::optional<Subscription> subscribe(Callback) override { return std::nullopt; }
};

}  // namespace platform
