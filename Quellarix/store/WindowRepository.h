#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/store/ChangeReport.h"
#include "Quellarix/store/WindowSet.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quellarix {

// The library's one in-memory window store: per process id a set of windows, the ignored and
// excluded pids, suppressions of windows the library just closed, and the preview cache, all
// behind `cacheLock`. Every result is a copy. Accessibility calls never run under the lock:
// operations that need them (purgeInvalidWindows, retainWindows) read under one hold, run the
// test outside, and apply under a second hold.
class WindowRepository {
public:
    using Transform = std::function<void(WindowSet&)>;
    using ElementTest = std::function<bool(const platform::AXElement&)>;
    using WindowTest = std::function<bool(const CapturedWindow&)>;
    using PIDSet = std::unordered_set<qint32>;
    using IDSet = std::unordered_set<quint32>;

    static constexpr double kDefaultPreviewCacheDuration = 30.0;
    static constexpr double kDefaultSuppressionRecoveryInterval = 1.0;

    explicit WindowRepository(platform::Platform& platform = platform::Platform::current());
    WindowRepository(const WindowRepository&) = delete;
    WindowRepository& operator=(const WindowRepository&) = delete;

    // Seconds a cached preview counts as fresh; read without the lock.
    double previewCacheDuration() const { return previewCacheDuration_.load(std::memory_order_relaxed); }
    void setPreviewCacheDuration(double seconds) { previewCacheDuration_.store(seconds, std::memory_order_relaxed); }
    // Seconds a suppression holds at least; read without the lock.
    double suppressionRecoveryInterval() const { return suppressionRecoveryInterval_.load(std::memory_order_relaxed); }
    void setSuppressionRecoveryInterval(double seconds) {
        suppressionRecoveryInterval_.store(seconds, std::memory_order_relaxed);
    }

    // --- Lookups ---
    std::vector<CapturedWindow> windows(qint32 pid) const;
    // The first window with the id over all pids.
    std::optional<CapturedWindow> window(quint32 windowID) const;
    // Most recently interacted first.
    std::vector<CapturedWindow> allWindows() const;
    std::vector<CapturedWindow> windowsForBundleID(const QString& bundleID) const;
    // Pids whose set is not empty.
    PIDSet trackedPIDs() const;
    // Every pid with an entry, empty ones included, ascending.
    std::vector<qint32> entryPIDs() const;
    // Regular running applications of entryPIDs(), in that order; looked up after the lock.
    QList<platform::RunningApplicationRef> trackedApplications() const;
    bool isIgnoredOrExcluded(qint32 pid) const;
    bool isSuppressed(quint32 windowID, qint32 pid) const;

    // The same lookups off the caller's thread, on the general concurrent pool; each task holds
    // the store until it has read it.
    static platform::Task<WindowSet> windowsAsync(std::shared_ptr<const WindowRepository> store, qint32 pid);
    static platform::Task<std::optional<CapturedWindow>> windowAsync(std::shared_ptr<const WindowRepository> store,
                                                                     quint32 windowID);
    static platform::Task<std::vector<CapturedWindow>> allWindowsAsync(std::shared_ptr<const WindowRepository> store);
    static platform::Task<std::vector<CapturedWindow>> windowsForBundleIDAsync(
        std::shared_ptr<const WindowRepository> store, QString bundleID);

    // --- Writes ---
    // Merges one discovery pass: creation time kept while the element stays, the later
    // interaction time kept, a cached preview carried over; never reports removals.
    ChangeReport merge(qint32 pid, const WindowSet& discovered);
    // Runs `transform` on the pid's set under the lock (it must not call the store nor the
    // accessibility system), writes the result back and reports the difference.
    ChangeReport updateWindows(qint32 pid, const Transform& transform);
    void modifyWindows(qint32 pid, const Transform& transform);
    // Keeps the pid's windows that pass `keep`, which runs outside the lock; a window replaced
    // by one with another element meanwhile survives. Reports the windows dropped.
    ChangeReport retainWindows(qint32 pid, const WindowTest& keep);
    // The stored window with its interaction time set to now, or none.
    std::optional<CapturedWindow> markInteraction(quint32 windowID, qint32 pid);
    // The interaction times a window not stored yet starts with (stackingInteractionTimes),
    // until replaced; a window without one starts at the time it is found.
    void setFirstInteractionTimes(QHash<quint32, QDateTime> times);
    std::optional<QDateTime> firstInteractionTime(quint32 windowID) const;
    void removeWindow(qint32 pid, quint32 windowID);
    void ensureEntry(qint32 pid);
    void removeApplication(qint32 pid);
    void removeAll();
    // Drops the pid's windows that are neither among `validIDs` nor pass `isValid` (run
    // outside the lock); returns the pid's remaining set.
    WindowSet purgeInvalidWindows(qint32 pid, const IDSet& validIDs, const ElementTest& isValid);

    PIDSet ignoredPIDs() const;
    void setIgnoredPIDs(PIDSet pids);
    PIDSet excludedPIDs() const;
    void setExcludedPIDs(PIDSet pids);
    void addExcludedPID(qint32 pid);
    void removeExcludedPID(qint32 pid);

    // --- Suppression ---
    void suppressWindow(quint32 windowID, qint32 pid);
    void clearSuppressions(qint32 pid);

    // --- Preview cache ---
    void storePreview(const QImage& image, quint32 windowID);
    std::optional<QImage> freshPreview(quint32 windowID) const;
    std::optional<QImage> storedPreview(quint32 windowID) const;
    IDSet freshPreviewIDs(qint32 pid) const;
    IDSet allFreshPreviewIDs() const;
    void purgeExpiredPreviews();
    // The caller must hold cacheLock (see holdCacheLock).
    void expirePreviews(const QDateTime& now);

    // Holds cacheLock for a caller that runs a store step (expirePreviews) with its own work.
    // The lock is not re-entrant: call no other operation of the store while holding it.
    [[nodiscard]] std::unique_lock<std::mutex> holdCacheLock() const { return std::unique_lock(cacheLock_); }

    // Windows of `newer` whose id `older` lacks are added, ids gone are removed, and windows
    // whose title, flags or bounds differ are modified.
    static ChangeReport diff(const WindowSet& older, const WindowSet& newer);

private:
    using Suppressions = std::unordered_map<qint32, IDSet>;
    using SuppressionTimes = std::unordered_map<qint32, std::unordered_map<quint32, QDateTime>>;

    QDateTime now() const;
    // Lock held: the first window with the id over all pids.
    const CapturedWindow* findAnywhere(quint32 windowID) const;
    bool isFresh(const CapturedWindow& window, const QDateTime& now) const;
    // Lock held: whether to keep w out of this merge, recovering it once its time is up.
    bool stillSuppressed(qint32 pid, quint32 windowID, const QDateTime& now);
    // Lock held: merge's two ways, in place when no id is held twice on either side, else on a
    // copy compared with the set before.
    ChangeReport mergeInPlace(qint32 pid, WindowSet& entry, const WindowSet& discovered, const QDateTime& now);
    ChangeReport mergeByCopy(qint32 pid, WindowSet& entry, const WindowSet& discovered, const QDateTime& now);
    void runDuePurge(const QDateTime& now);

    platform::Platform& platform_;
    std::atomic<double> previewCacheDuration_{kDefaultPreviewCacheDuration};
    std::unordered_map<qint32, WindowSet> entries_;
    mutable std::mutex cacheLock_;
    std::optional<QDateTime> lastPreviewPurge_;  // none: the distant past
    QHash<quint32, QDateTime> firstInteractionTimes_;
    PIDSet ignoredPIDs_;
    PIDSet excludedPIDs_;
    Suppressions suppressedWindowIDs_;
    SuppressionTimes suppressionTimestamps_;
    std::atomic<double> suppressionRecoveryInterval_{kDefaultSuppressionRecoveryInterval};
};

}  // namespace quellarix
