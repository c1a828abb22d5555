#pragma once

#include "Platform/exec/WorkItem.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace varomint {

// Hover is suppressed while the dock scrolls: entries made meanwhile are deferred, one per
// scope, and run once scrolling has stopped. Times are media times (uptime) in seconds. The
// program's docks share one; tests make their own. [main]
class DockIconHoverSuppression {
public:
    static constexpr double kScrollSuppression = 0.16;
    static constexpr double kMinimumExtension = 0.08;
    static constexpr double kScrollThreshold = 0.5;
    static constexpr double kFlushTolerance = 0.02;

    DockIconHoverSuppression() = default;
    ~DockIconHoverSuppression();
    DockIconHoverSuppression(const DockIconHoverSuppression&) = delete;
    DockIconHoverSuppression& operator=(const DockIconHoverSuppression&) = delete;

    static double now();
    double suppressedUntil() const { return suppressedUntil_; }
    bool isSuppressed() const { return now() < suppressedUntil_; }

    // Suppresses hover until `duration` seconds from now. The deadline moves only when that
    // gains more than a frame or two, or little of it is left, so steady scrolling does not
    // reschedule the replay on every step; it never moves back.
    void suppress(double duration);
    // The dock row scrolled by `distance` points: suppress hover for a little while.
    void noteScroll(double distance);
    // Stores `action` as the scope's deferred resume, replacing the scope's earlier one.
    void deferResume(const QString& scope, const QString& key, std::function<void()> action);
    // Drops the scope's deferred resume when it is `key`'s.
    void cancelDeferredResume(const QString& scope, const QString& key);
    bool hasDeferredResume(const QString& scope) const;

private:
    struct Resume {
        QString scope;
        QString key;
        std::function<void()> action;
    };

    void scheduleFlush();
    void flushDeferredResumes();

    double suppressedUntil_ = 0;
    std::vector<Resume> resumes_;
    platform::WorkItem flush_;
    std::optional<double> flushDeadline_;
};

}  // namespace varomint
