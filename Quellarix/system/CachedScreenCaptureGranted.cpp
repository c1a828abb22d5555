#include "Quellarix/system/CachedScreenCaptureGranted.h"

#include "Platform/core/Platform.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/system/GlobalHeadless.h"

#include <atomic>
#include <mutex>

namespace quellarix {

namespace {

enum State : int { uninitialised, denied, granted };

std::atomic<int> state{uninitialised};
// Guards the one first initialisation, which asks the system.
std::mutex initialisation;

}  // namespace

bool CachedScreenCaptureGranted::get() {
    const int now = state.load(std::memory_order_acquire);
    if (now != uninitialised) return now == granted;
    std::lock_guard guard(initialisation);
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
    state.store(isGranted ? granted : denied, std::memory_order_release);
}

void CachedScreenCaptureGranted::resetForTesting() {
    std::lock_guard guard(initialisation);
    state.store(uninitialised, std::memory_order_release);
}

}  // namespace quellarix
