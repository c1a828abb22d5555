#include "VaroMint_Pro/previews/stats/ProcessStats.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/process/ProcessInfo.h"

#include <chrono>
#include <limits>

namespace varomint {

namespace {

constexpr std::chrono::milliseconds kSampleInterval{200};

quint64 totalProcessorNanoseconds(const platform::TaskInfo& info) {
    return info.totalUserNanoseconds + info.totalSystemNanoseconds;
}

}  // namespace

platform::Task<std::optional<ProcessStats>> ProcessStats::sample(qint32 pid) {
    platform::Platform& platform = platform::Platform::current();
    const std::optional<platform::TaskInfo> first = platform.processInfo().taskInfo(pid);
    if (!first) co_return std::nullopt;
    const platform::Duration u0 = platform.clock().uptime();
    // A cancelled sleep ends early; the second reading is still taken, over the shorter interval.
    const auto slept = co_await platform::sleep(kSampleInterval);
    (void)slept;
    const std::optional<platform::TaskInfo> second = platform.processInfo().taskInfo(pid);
    if (!second) co_return std::nullopt;
    const platform::Duration u1 = platform.clock().uptime();
    if (u1 <= u0) co_return std::nullopt;
    // Another process under the same pid: its counters say nothing about the interval, and a
    // lower total would read as negative load.
    if (first->startTime != second->startTime) co_return std::nullopt;
    const quint64 t0 = totalProcessorNanoseconds(*first);
    const quint64 t1 = totalProcessorNanoseconds(*second);
    if (t1 < t0) co_return std::nullopt;
    if (second->residentBytes > quint64(std::numeric_limits<qint64>::max())) co_return std::nullopt;
    const double interval = std::chrono::duration<double>(u1 - u0).count();
    ProcessStats stats;
    stats.cpuPercent = double(t1 - t0) / 1e9 / interval * 100;
    stats.memoryBytes = qint64(second->residentBytes);
    co_return stats;
}

}  // namespace varomint
