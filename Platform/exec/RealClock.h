#pragma once

#include "Platform/exec/Clock.h"

namespace platform {

// The system's clocks: the wall clock, CLOCK_MONOTONIC (uptime) and CLOCK_BOOTTIME (continuous).
class RealClock final : public Clock {
public:
    QDateTime now() const override;
    Duration uptime() const override;
    Duration continuous() const override;
};

}  // namespace platform
