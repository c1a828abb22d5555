#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace varomint {

namespace {

// A hundred years: far enough never to come, near enough for every clock's arithmetic.
constexpr double kLongestDelaySeconds = 100.0 * 365 * 24 * 60 * 60;

platform::Duration delayOf(double seconds) {
    // Converting NaN or an out-of-range value to whole nanoseconds is undefined.
    if (!(seconds > 0)) return platform::Duration::zero();
    return std::chrono::duration_cast<platform::Duration>(
        std::chrono::duration<double>(std::min(seconds, kLongestDelaySeconds)));
}

}  // namespace

platform::WorkItem scheduleOnMainAfter(double delay, platform::Fn block) {
    return platform::Platform::current().executor().main().postAfter(delayOf(delay), std::move(block));
}

}  // namespace varomint
