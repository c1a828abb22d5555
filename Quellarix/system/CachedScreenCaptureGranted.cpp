#include "Quellarix/system/CachedScreenCaptureGranted.h"

#include "Platform/core/Platform.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/system/GlobalHeadless.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace quellarix {

namespace {

enum State : int { uninitialised, denied, granted };

std::atomic<int> state{uninitialised};
// The platform the state was read from; 0 before the first reading.
std::atomic<std::uint64_t> boundPlatform{0};
// Guards the first initialisation under each platform, which asks the system.
std::mutex initialisation;

// Under `initialisation`: a newly installed platform starts uninitialised.
void rebindLocked() {
    const std::uint64_t current = platform::Platform::current().id();
    if (boundPlatform.load(std::memory_order_acquire) == current) return;
    state.store(uninitialised, std::memory_order_release);
    boundPlatform.store(current, std::memory_order_release);
}

bool isBound() {
    return boundPlatform.load(std::memory_order_acquire) == platform::Platform::current().id();
}

}  // namespace

bool CachedScreenCaptureGranted::get() {
    const int now = state.load(std::memory_order_acquire);
    if (now != uninitialised && isBound()) return now == granted;
    std::lock_guard guard(initialisation);
    rebindLocked();
    int expected = uninitialised;
    if (state.load(std::memory_order_acquire) == uninitialised) {
        const bool answer =
            !globalHeadless.load() && platform::Platform::current().windowServer().preflightScreenCaptureAccess();
        // A concurrent set() wins over the first reading.
        state.compare_exchange_strong(expected, answer ? granted : denied, std::memory_order_acq_rel);
    }
    return state.load(std::memory_order_acquire) == granted;
}

void CachedScreenCaptureGranted::set(bool isGranted) {
    if (!isBound()) {
        std::lock_guard guard(initialisation);
        rebindLocked();
    }
    state.store(isGranted ? granted : denied, std::memory_order_release);
}

void CachedScreenCaptureGranted::resetForTesting() {
    std::lock_guard guard(initialisation);
    state.store(uninitialised, std::memory_order_release);
}

}  // namespace quellarix
