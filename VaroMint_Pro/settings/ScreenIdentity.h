#pragma once

#include "VaroMint_Pro/settings/DisplayKey.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace varomint {

// What the per-display dock rules need to know of a screen: the stable identifier that keys
// every per-display setting, and the display number of its device description ("NSScreenNumber",
// 0 when missing).
struct ScreenIdentity {
    QString stableIdentifier;
    std::uint32_t displayID = 0;
    // The forms entries of this display may stand under (DisplayKey); none: the identifier alone.
    QStringList lookUpForms{};

    DisplayKey key() const {
        return lookUpForms.isEmpty() ? DisplayKey(stableIdentifier) : DisplayKey(stableIdentifier, lookUpForms);
    }

    bool operator==(const ScreenIdentity&) const = default;
};

}  // namespace varomint
