#include "VaroMint_Pro/filetray/footer/AirDropZoneLook.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

}  // namespace

std::optional<AirDropZoneLook> AirDropZoneLook::forState(bool isTargeted, bool showBackground, const QColor& accentBlue) {
    if (isTargeted)
        return AirDropZoneLook{withOpacity(accentBlue, 0.28), withOpacity(accentBlue, 0.75), StrokeStyle{.lineWidth = 2}};
    if (showBackground)
        // QPen dashes count in line widths: 6 on, 4 off at a width of 1.5.
        return AirDropZoneLook{withOpacity(accentBlue, 0.18), withOpacity(accentBlue, 0.55),
                               StrokeStyle{.lineWidth = 1.5, .dash = {6 / 1.5, 4 / 1.5}}};
    return std::nullopt;
}

QList<RippleRing> rippleRings(const QSizeF& size, double seconds) {
    const double largest = 0.8 * std::max(size.width(), size.height());
    const double clock = 0.8 * seconds;
    QList<RippleRing> rings;
    for (const double offset : {0.0, 0.33, 0.66}) {
        const double phase = std::fmod(clock + offset, 1.0);
        rings.append({largest * phase, (1 - phase) * 0.35});
    }
    return rings;
}

}  // namespace varomint
