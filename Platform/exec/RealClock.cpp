#include "Platform/exec/RealClock.h"

#include <time.h>

namespace platform {

namespace {
Duration read(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}
}  // namespace

QDateTime RealClock::now() const { return QDateTime::currentDateTimeUtc(); }

Duration RealClock::uptime() const { return read(CLOCK_MONOTONIC); }

Duration RealClock::continuous() const { return read(CLOCK_BOOTTIME); }

}  // namespace platform
