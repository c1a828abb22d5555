#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include "Platform/core/Platform.h"

namespace varomint {

ScreenFunctionsState& ScreenFunctionsState::shared() {
    static ScreenFunctionsState state;
    return state;
}

void ScreenFunctionsState::resetForCurrentPlatform() {
    const std::uint64_t current = platform::Platform::current().id();
    if (current == platformId_) return;
    platformId_ = current;
    generation_ = 0;
    keys_.clear();
    lastScreenUnderMouse_.reset();
}

std::uint64_t ScreenFunctionsState::generation() {
    std::lock_guard lock(mutex_);
    resetForCurrentPlatform();
    return generation_;
}

void ScreenFunctionsState::advanceGeneration() {
    std::lock_guard lock(mutex_);
    resetForCurrentPlatform();
    ++generation_;
}

std::optional<DisplayKey> ScreenFunctionsState::cachedKey(quint64 screenObject, std::uint64_t generation) {
    std::lock_guard lock(mutex_);
    resetForCurrentPlatform();
    const auto it = keys_.constFind(screenObject);
    if (it == keys_.cend() || it->generation != generation) return std::nullopt;
    return it->key;
}

void ScreenFunctionsState::storeKey(quint64 screenObject, std::uint64_t generation, const DisplayKey& key) {
    std::lock_guard lock(mutex_);
    resetForCurrentPlatform();
    keys_.removeIf([generation](const auto& entry) { return entry.value().generation != generation; });
    keys_.insert(screenObject, {generation, key});
}

std::optional<platform::Screen> ScreenFunctionsState::lastScreenUnderMouse() {
    std::lock_guard lock(mutex_);
    resetForCurrentPlatform();
    return lastScreenUnderMouse_;
}

void ScreenFunctionsState::setLastScreenUnderMouse(const platform::Screen& screen) {
    std::lock_guard lock(mutex_);
    resetForCurrentPlatform();
    lastScreenUnderMouse_ = screen;
}

}  // namespace varomint
