#pragma once

#include <QColor>

namespace varomint {

// Moves each sRGB channel the fraction `amount` of the way to the brightest channel: a positive
// amount gives a lighter, less saturated tone, a negative one a deeper, more saturated one.
// Channels are clamped to 0...1; alpha is kept; a colour that is not valid comes back unchanged.
QColor shiftedTowardBrightestChannel(const QColor& color, double amount);

}  // namespace varomint
