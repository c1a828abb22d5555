#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QString>

#include <optional>

namespace varomint {

// The handle of the dock's scrolling icon row that the tiles inside it are given, so that the
// one receiving the keyboard focus can bring itself to the row's centre.
class KeyboardNavScrollProxy {
public:
    virtual ~KeyboardNavScrollProxy() = default;
    // Scrolls the tile with `iconId` to the centre of the row, on `animation` (none: at once).
    virtual void scrollToCentre(const QString& iconId, std::optional<SpringCurve> animation) = 0;
};

}  // namespace varomint
