#include "Quellarix/accessibility/RemoteTokenSweepCache.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/process/ProcessInfo.h"

#include <QList>

#include <algorithm>
#include <chrono>

namespace quellarix {

RemoteTokenSweepCache::RemoteTokenSweepCache(platform::Platform& platform) : platform_(platform) {}

double RemoteTokenSweepCache::uptimeSeconds() const {
    return std::chrono::duration<double>(platform_.clock().uptime()).count();
}

QSet<quint32> RemoteTokenSweepCache::pendingWindowIDs(qint32 pid, const QSet<quint32>& ids) {
    std::lock_guard guard(lock_);
    const auto unreachable = unreachableWindowIDs_.constFind(pid);
    if (unreachable == unreachableWindowIDs_.cend()) return ids;
    return QSet<quint32>(ids).subtract(*unreachable);
}

bool RemoteTokenSweepCache::isSweepDue(qint32 pid) {
    std::lock_guard guard(lock_);
    const auto last = lastSweepTimes_.constFind(pid);
    if (last == lastSweepTimes_.cend()) return true;
    return uptimeSeconds() - *last > kSweepIntervalSeconds;
}

quint64 RemoteTokenSweepCache::resumeToken(qint32 pid) {
    std::lock_guard guard(lock_);
    return resumeTokens_.value(pid, 0);
}

void RemoteTokenSweepCache::recordSweep(qint32 pid, std::optional<quint64> nextToken, const QSet<quint32>& unreached) {
    std::lock_guard guard(lock_);
    if (lastSweepTimes_.size() > kPruneThreshold) {
        const platform::ProcessInfo& processes = platform_.processInfo();
        QSet<qint32> alive;
        for (auto it = lastSweepTimes_.cbegin(); it != lastSweepTimes_.cend(); ++it)
            if (processes.exists(it.key())) alive.insert(it.key());
        const auto keepAlive = [&alive](auto& table) { table.removeIf([&alive](auto it) { return !alive.contains(it.key()); }); };
        keepAlive(lastSweepTimes_);
        keepAlive(resumeTokens_);
        keepAlive(unreachableWindowIDs_);
    }

    lastSweepTimes_.insert(pid, uptimeSeconds());
    if (nextToken) {
        resumeTokens_.insert(pid, *nextToken);
        return;
    }
    resumeTokens_.insert(pid, 0);
    if (unreached.isEmpty()) return;
    QSet<quint32> merged = unreachableWindowIDs_.value(pid);
    merged.unite(unreached);
    if (merged.size() > kMaxUnreachable) {
        QList<quint32> sorted(merged.begin(), merged.end());
        std::sort(sorted.begin(), sorted.end());
        merged = QSet<quint32>(sorted.end() - kMaxUnreachable, sorted.end());
    }
    unreachableWindowIDs_.insert(pid, merged);
}

int RemoteTokenSweepCache::recordedProcessCount() {
    std::lock_guard guard(lock_);
    return int(lastSweepTimes_.size());
}

QSet<quint32> RemoteTokenSweepCache::unreachableWindowIDs(qint32 pid) {
    std::lock_guard guard(lock_);
    return unreachableWindowIDs_.value(pid);
}

}  // namespace quellarix
