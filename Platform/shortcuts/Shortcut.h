#pragma once

#include "Platform/shortcuts/Constants.h"

#include <cstdint>
#include <functional>

namespace platform {

// A global keyboard shortcut: a virtual key code and the Carbon modifier flags held with it.
struct Shortcut {
    std::uint16_t keyCode = 0;
    std::uint32_t modifiers = 0;

    bool operator==(const Shortcut&) const = default;

    // The modifiers among Command, Shift, Option and Control; other bits carry no meaning.
    constexpr std::uint32_t significantModifiers() const { return modifiers & kCarbonModifierMask; }
    constexpr bool hasModifiers() const { return significantModifiers() != 0; }
};

}  // namespace platform

template <>
struct std::hash<platform::Shortcut> {
    std::size_t operator()(const platform::Shortcut& s) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t(s.keyCode) << 32) | s.modifiers);
    }
};
