#pragma once

#include <QHash>
#include <QSet>

#include <mutex>
#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {

// Per process, where the remote-token sweep stopped, when it last ran and which window ids a
// finished sweep could not find; the window discovery keeps one for its platform's processes.
// Each operation holds the lock for its whole body; the sweep itself runs without it.
class RemoteTokenSweepCache {
public:
    // Processes known before pruning of dead ones sets in.
    static constexpr int kPruneThreshold = 512;
    // Unreachable ids kept per process (the highest).
    static constexpr int kMaxUnreachable = 128;
    // Uptime between two sweeps of one process.
    static constexpr double kSweepIntervalSeconds = 60.0;

    explicit RemoteTokenSweepCache(platform::Platform& platform);
    RemoteTokenSweepCache(const RemoteTokenSweepCache&) = delete;
    RemoteTokenSweepCache& operator=(const RemoteTokenSweepCache&) = delete;

    // `ids` minus those known to be unreachable.
    QSet<quint32> pendingWindowIDs(qint32 pid, const QSet<quint32>& ids);
    bool isSweepDue(qint32 pid);
    // 0 when none is stored.
    quint64 resumeToken(qint32 pid);
    // `nextToken` none: the sweep ended; its unreached ids are remembered.
    void recordSweep(qint32 pid, std::optional<quint64> nextToken, const QSet<quint32>& unreached);

    int recordedProcessCount();
    QSet<quint32> unreachableWindowIDs(qint32 pid);

private:
    double uptimeSeconds() const;

    platform::Platform& platform_;
    std::mutex lock_;
    QHash<qint32, double> lastSweepTimes_;
    QHash<qint32, quint64> resumeTokens_;
    QHash<qint32, QSet<quint32>> unreachableWindowIDs_;
};

}  // namespace quellarix
