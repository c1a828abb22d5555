#pragma once

#include "Platform/core/Value.h"

namespace platform::sim {

// The simulated computer's power sources, each a power-source description map.
struct BatteryState {
    ValueList sources;

    bool operator==(const BatteryState&) const = default;
};

}  // namespace platform::sim
