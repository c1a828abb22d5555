#pragma once

#include "Platform/core/Types.h"

#include <chrono>

namespace varomint {

// When the weather tile tries again: 15 minutes after a success, and after a failure a delay that
// starts at 30 seconds and doubles up to 15 minutes, starting over after the next success.
class WeatherRefreshSchedule {
public:
    static constexpr platform::Duration kRefreshInterval = std::chrono::seconds(900);
    static constexpr platform::Duration kFirstRetry = std::chrono::seconds(30);
    static constexpr platform::Duration kLongestRetry = std::chrono::seconds(900);

    // The wait after an attempt that succeeded or not.
    platform::Duration next(bool succeeded);

private:
    platform::Duration retry_ = kFirstRetry;
};

}  // namespace varomint
