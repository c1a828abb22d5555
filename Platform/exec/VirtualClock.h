#pragma once

#include "Platform/exec/Clock.h"

#include <QTimeZone>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace platform {

// Clocks that move only when told. Readable from any thread; moved by the test (or by the
// virtual executor while it advances, or by a simulated blocking call).
class VirtualClock final : public Clock {
public:
    // Starts at 2025-01-01T00:00:00Z with zero uptime.
    VirtualClock();
    explicit VirtualClock(const QDateTime& wall, Duration uptime = {});

    QDateTime now() const override;
    Duration uptime() const override;
    Duration continuous() const override;
    // UTC until set.
    QTimeZone timeZone() const override;

    // Moves every clock by `d` (negative durations are ignored).
    void advance(Duration d);
    // Sets the wall clock only, as a user changing the date would.
    void setWallTime(const QDateTime& wall);
    // The system sleeps for `d`: wall time and continuous time pass, uptime does not.
    void systemSleep(Duration d);
    void setTimeZone(const QTimeZone& zone);

private:
    std::atomic<std::int64_t> wallNs_;
    std::atomic<std::int64_t> uptimeNs_;
    std::atomic<std::int64_t> continuousNs_;
    mutable std::mutex zoneMutex_;
    QTimeZone zone_;
};

}  // namespace platform
