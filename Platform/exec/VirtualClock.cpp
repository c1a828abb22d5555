#include "Platform/exec/VirtualClock.h"

#include <QTimeZone>

namespace platform {

namespace {
constexpr std::int64_t kNsPerMs = 1'000'000;

QDateTime defaultStart() { return QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC); }
}  // namespace

VirtualClock::VirtualClock() : VirtualClock(defaultStart()) {}

VirtualClock::VirtualClock(const QDateTime& wall, Duration uptime)
    : wallNs_(wall.toMSecsSinceEpoch() * kNsPerMs),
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
    wallNs_.fetch_add(d.count(), std::memory_order_acq_rel);
    uptimeNs_.fetch_add(d.count(), std::memory_order_acq_rel);
    continuousNs_.fetch_add(d.count(), std::memory_order_acq_rel);
}

void VirtualClock::setWallTime(const QDateTime& wall) {
    wallNs_.store(wall.toMSecsSinceEpoch() * kNsPerMs, std::memory_order_release);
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
    wallNs_.fetch_add(d.count(), std::memory_order_acq_rel);
    continuousNs_.fetch_add(d.count(), std::memory_order_acq_rel);
}

}  // namespace platform
