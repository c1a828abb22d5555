#pragma once

#include <QString>

#include <cstdint>

namespace varomint {

// What the per-display dock rules need to know of a screen: the stable identifier that keys
// every per-display setting, and the display number of its device description ("NSScreenNumber",
// 0 when missing).
struct ScreenIdentity {
    QString stableIdentifier;
    std::uint32_t displayID = 0;

    bool operator==(const ScreenIdentity&) const = default;
};

}  // namespace varomint
