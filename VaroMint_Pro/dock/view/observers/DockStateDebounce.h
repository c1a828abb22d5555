#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

#include <functional>
#include <optional>

namespace platform {
class Queue;
}

namespace varomint {

// One debounce: a change after a quiet 0.15 s is called at once (a new application's tile
// waits for nothing); a change within 0.15 s of the last call replaces the pending call, which
// runs 0.15 s after the last change, so a burst still ends in one call. The pending call goes
// with its owner, so nothing runs for a view that is gone. [main]
class DockStateDebounce {
public:
    static constexpr double kDelaySeconds = 0.15;

    DockStateDebounce(platform::Queue& main, std::function<void()> onChanged);
    ~DockStateDebounce();
    DockStateDebounce(const DockStateDebounce&) = delete;
    DockStateDebounce& operator=(const DockStateDebounce&) = delete;

    void changed();
    bool isPending() const { return !pending_.isCancelled(); }

private:
    void call();

    platform::Queue& main_;
    std::function<void()> onChanged_;
    platform::WorkItem pending_;
    std::optional<platform::Duration> lastCall_;
    bool callsAtOnce_ = false;
};

// The last value seen, so that only a later, different value counts as a change.
template <typename T>
class WatchedValue {
public:
    // True when `value` differs from the one before; the first value is no change.
    bool update(T value) {
        const bool changed = last_.has_value() && !(*last_ == value);
        last_ = std::move(value);
        return changed;
    }
    void reset() { last_.reset(); }

private:
    std::optional<T> last_;
};

}  // namespace varomint
