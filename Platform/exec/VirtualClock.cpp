#include "Platform/exec/VirtualClock.h"

#include <QTimeZone>

#include <limits>

namespace platform {

namespace {
constexpr std::int64_t kNsPerMs = 1'000'000;

QDateTime defaultStart() { return QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC); }

// Nanoseconds since 1970 hold about 292 years either way; a time beyond stays at the edge.
std::int64_t wallNanoseconds(const QDateTime& wall) {
    std::int64_t ns = 0;
    if (__builtin_mul_overflow(wall.toMSecsSinceEpoch(), kNsPerMs, &ns))
        return wall.toMSecsSinceEpoch() < 0 ? std::numeric_limits<std::int64_t>::min()
                                            : std::numeric_limits<std::int64_t>::max();
    return ns;
}

void addSaturating(std::atomic<std::int64_t>& clock, std::int64_t d) {
    std::int64_t current = clock.load(std::memory_order_acquire);
    std::int64_t next = 0;
    do {
        if (__builtin_add_overflow(current, d, &next)) next = std::numeric_limits<std::int64_t>::max();
    } while (!clock.compare_exchange_weak(current, next, std::memory_order_acq_rel));
}
}  // namespace

VirtualClock::VirtualClock() : VirtualClock(defaultStart()) {}

VirtualClock::VirtualClock(const QDateTime& wall, Duration uptime)
    : wallNs_(wallNanoseconds(wall)),
      uptimeNs_(uptime.count()),
      continuousNs_(uptime.count()),
      zone_(QTimeZone::utc()) {}

QDateTime VirtualClock::now() const {
    return QDateTime::fromMSecsSinceEpoch(wallNs_.load(std::memory_order_acquire) / kNsPerMs, Qt::UTC);
}

Duration VirtualClock::uptime() const { return Duration(uptimeNs_.load(std::memory_order_acquire)); }

Duration VirtualClock::continuous() const { return Duration(continuousNs_.load(std::memory_order_acquire)); }

void VirtualClock::advance(Duration d) {
    if (d <= Duration::zero()) return;
    addSaturating(wallNs_, d.count());
    addSaturating(uptimeNs_, d.count());
    addSaturating(continuousNs_, d.count());
}

void VirtualClock::setWallTime(const QDateTime& wall) {
    wallNs_.store(wallNanoseconds(wall), std::memory_order_release);
}

QTimeZone VirtualClock::timeZone() const {
    std::lock_guard lock(zoneMutex_);
    return zone_;
}

void VirtualClock::setTimeZone(const QTimeZone& zone) {
    std::lock_guard lock(zoneMutex_);
    zone_ = zone;
}

void VirtualClock::systemSleep(Duration d) {
    if (d <= Duration::zero()) return;
    addSaturating(wallNs_, d.count());
    addSaturating(continuousNs_, d.count());
}

}  // namespace platform
