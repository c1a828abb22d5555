#pragma once

#include "VaroMint_Pro/ui/StrokeStyle.h"

#include <QColor>
#include <QList>
#include <QSizeF>

#include <optional>

namespace varomint {

// The AirDrop tile's background in its two drawn states; none when it draws no background
// (not targeted and backgrounds off).
struct AirDropZoneLook {
    QColor fill;
    QColor stroke;
    StrokeStyle strokeStyle;

    bool operator==(const AirDropZoneLook&) const = default;

    static std::optional<AirDropZoneLook> forState(bool isTargeted, bool showBackground, const QColor& accentBlue);
};

// One ring of the targeted tile's ripple at a moment.
struct RippleRing {
    double radius = 0;
    double opacity = 0;

    bool operator==(const RippleRing&) const = default;
};

// The three rings for a canvas of `size` at `seconds` since 1 January 2001: each grows from
// the centre to 0.8 of the longer side in 1.25 s while fading out, 0.33 and 0.66 of a cycle
// apart.
QList<RippleRing> rippleRings(const QSizeF& size, double seconds);

}  // namespace varomint
