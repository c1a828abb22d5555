#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QRectF>
#include <QString>

namespace varomint {

// The screen edge of a dock window. Stored in settings as the JSON text of its raw value.
enum class DockPosition { bottom, top, left, right };
VAROMINT_SETTINGS_ENUM(DockPosition, json, bottom, top, left, right);

constexpr bool isVertical(DockPosition position) {
    return position == DockPosition::left || position == DockPosition::right;
}
constexpr bool isHorizontal(DockPosition position) { return !isVertical(position); }

// The edge a dock is shown at: `top` is a full member of the enumeration, but a stored top is
// shown at the bottom.
constexpr DockPosition shownDockPosition(DockPosition stored) {
    return stored == DockPosition::top ? DockPosition::bottom : stored;
}

// Localized name for the settings.
QString displayName(DockPosition position);

// A band 2 * thickness wide centred on the named edge line of `rect`, reaching `thickness`
// outside and inside it along the whole side; not clipped. Coordinates have y growing upward,
// as in the window system's screen space, so `top` is the side at the rectangle's maximum y.
QRectF edgeRect(DockPosition position, const QRectF& rect, double thickness);

}  // namespace varomint
