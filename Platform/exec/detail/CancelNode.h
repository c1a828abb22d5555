#pragma once

#include "Platform/core/Types.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

namespace platform::detail {

// The cancellation state of a task. cancel() is idempotent and thread-safe; the hooks registered
// when it comes run once, on the cancelling thread, outside the lock.
class CancelNode {
public:
    CancelNode() = default;
    CancelNode(const CancelNode&) = delete;
    CancelNode& operator=(const CancelNode&) = delete;

    bool isCancelled() const noexcept { return cancelled_.load(std::memory_order_acquire); }
    void cancel();
    // Runs `hook` on cancellation. When already cancelled it runs now, and 0 is returned.
    std::uint64_t addHook(Fn hook);
    void removeHook(std::uint64_t id);

private:
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Fn> hooks_;
};

}  // namespace platform::detail
