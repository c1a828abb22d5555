#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <optional>

namespace varomint {

// What pointer centring needs after a window was focused. Position and size are the window's
// accessibility values (top-left origin), empty when they could not be read. Displays are
// named by any identifier the caller uses consistently, such as the display number.
struct PointerCentringInput {
    std::optional<QPointF> windowPosition;
    std::optional<QSizeF> windowSize;
    std::function<std::optional<std::uint32_t>(const QRectF&)> displayContaining;
    std::optional<std::uint32_t> pointerDisplay;
};

// Where to move the pointer, in the window's coordinates, or empty to leave it: when centring
// is off, the frame is unknown or empty, or the window is on the display under the pointer.
std::optional<QPointF> pointerCentringTarget(bool centerMouseInFocusedWindow, const PointerCentringInput& input);

}  // namespace varomint
