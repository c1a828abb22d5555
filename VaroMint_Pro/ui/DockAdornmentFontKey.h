#pragma once

#include "VaroMint_Pro/ui/DockAdornmentFontWeight.h"

#include <QHashFunctions>

namespace varomint {

// The key of one cached adornment font.
struct DockAdornmentFontKey {
    int size = 0;  // twice the clamped point size, rounded half away from zero
    DockAdornmentFontWeight weight = DockAdornmentFontWeight::regular;
    bool operator==(const DockAdornmentFontKey&) const = default;
};

inline size_t qHash(const DockAdornmentFontKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.size, int(key.weight));
}

}  // namespace varomint
