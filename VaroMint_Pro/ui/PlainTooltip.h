#pragma once

#include <QString>

namespace varomint {

// A tooltip that shows `text` exactly as written: Qt reads a tooltip that looks like markup as
// rich text, and names from outside (a Shortcut, a custom title, an app) must never render as it.
QString plainTooltip(const QString& text);

}  // namespace varomint
