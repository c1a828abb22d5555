#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace varomint {

DockIconHoverSuppression::~DockIconHoverSuppression() { flush_.cancel(); }

double DockIconHoverSuppression::now() {
    return std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
}

void DockIconHoverSuppression::noteScroll(double distance) {
    if (std::abs(distance) > kScrollThreshold) suppress(kScrollSuppression);
}

void DockIconHoverSuppression::suppress(double duration) {
    const double current = now();
    const double target = current + duration;
    const double remaining = suppressedUntil_ - current;
    if (!(target > suppressedUntil_ + kMinimumExtension || remaining <= kMinimumExtension)) return;
    suppressedUntil_ = std::max(suppressedUntil_, target);
    if (!resumes_.empty()) scheduleFlush();
}

void DockIconHoverSuppression::deferResume(const QString& scope, const QString& key, std::function<void()> action) {
    const auto found = std::find_if(resumes_.begin(), resumes_.end(), [&](const Resume& r) { return r.scope == scope; });
    if (found != resumes_.end() && found->key == key && isSuppressed()) {
        found->action = std::move(action);
        return;
    }
    if (found != resumes_.end()) resumes_.erase(found);
    resumes_.push_back({scope, key, std::move(action)});
    scheduleFlush();
}

void DockIconHoverSuppression::cancelDeferredResume(const QString& scope, const QString& key) {
    std::erase_if(resumes_, [&](const Resume& r) { return r.scope == scope && r.key == key; });
}

bool DockIconHoverSuppression::hasDeferredResume(const QString& scope) const {
    return std::any_of(resumes_.begin(), resumes_.end(), [&](const Resume& r) { return r.scope == scope; });
}

void DockIconHoverSuppression::scheduleFlush() {
    if (flush_.isValid() && !flush_.isCancelled() && flushDeadline_ &&
        std::abs(*flushDeadline_ - suppressedUntil_) <= kFlushTolerance)
        return;
    flush_.cancel();
    flushDeadline_ = suppressedUntil_;
    // At least a nanosecond: a delay that rounds down to none would fire just before the
    // deadline and post itself again at the same instant, for ever on a virtual clock.
    flush_ = scheduleOnMainAfter(std::max(suppressedUntil_ - now(), 1e-9), [this] {
        flush_ = {};
        flushDeadline_.reset();
        flushDeferredResumes();
    });
}

void DockIconHoverSuppression::flushDeferredResumes() {
    if (isSuppressed()) {
        scheduleFlush();
        return;
    }
    // Taken out first: an action may defer anew.
    const auto resumes = std::exchange(resumes_, {});
    for (const auto& resume : resumes) resume.action();
}

}  // namespace varomint
