#pragma once

#include <QColor>

namespace varomint {

// The program's accent colour, read each time: the setting "customAccentColor" as an opaque
// sRGB colour when it is set, else the system accent colour. Every accent-coloured layer of the
// dock, the panels and the widgets draws with it.
QColor resolvedAccentColor();

}  // namespace varomint
