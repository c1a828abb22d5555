#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

namespace varomint {

std::uint64_t ScreenFunctionsState::generation() {
    std::lock_guard lock(mutex_);
    return generation_;
}

void ScreenFunctionsState::advanceGeneration() {
    std::lock_guard lock(mutex_);
    ++generation_;
}

std::optional<DisplayKey> ScreenFunctionsState::cachedKey(quint64 screenObject, std::uint64_t generation) {
    std::lock_guard lock(mutex_);
    const auto it = keys_.constFind(screenObject);
    if (it == keys_.cend() || it->generation != generation) return std::nullopt;
    return it->key;
}

void ScreenFunctionsState::storeKey(quint64 screenObject, std::uint64_t generation, const DisplayKey& key) {
    std::lock_guard lock(mutex_);
    keys_.removeIf([generation](const auto& entry) { return entry.value().generation != generation; });
    keys_.insert(screenObject, {generation, key});
}

std::optional<platform::Screen> ScreenFunctionsState::lastScreenUnderMouse() {
    std::lock_guard lock(mutex_);
    return lastScreenUnderMouse_;
}

void ScreenFunctionsState::setLastScreenUnderMouse(const platform::Screen& screen) {
    std::lock_guard lock(mutex_);
    lastScreenUnderMouse_ = screen;
}

}  // namespace varomint
