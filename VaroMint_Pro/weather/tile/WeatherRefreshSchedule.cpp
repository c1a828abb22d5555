#include "VaroMint_Pro/weather/tile/WeatherRefreshSchedule.h"

#include <algorithm>

namespace varomint {

platform::Duration WeatherRefreshSchedule::next(bool succeeded) {
    if (succeeded) {
        retry_ = kFirstRetry;
        return kRefreshInterval;
    }
    const platform::Duration wait = retry_;
    retry_ = std::min(retry_ * 2, kLongestRetry);
    return wait;
}

}  // namespace varomint
