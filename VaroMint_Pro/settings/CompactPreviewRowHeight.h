#pragma once

#include "VaroMint_Pro/settings/FontLineMetrics.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactItemSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTextSize.h"
#include "VaroMint_Pro/settings/SystemTextStyle.h"

#include <functional>

namespace varomint {

// The metrics of the system's preferred font for a text style.
using PreferredFontMetrics = std::function<FontLineMetrics(SystemTextStyle)>;

// The height in points of one row of the compact preview list: its text (one line, or two when
// the row shows secondary text) or its icon, whichever is taller, plus the item size's vertical
// margin. The text size picks the lines' text styles; `automatic` follows the item size.
double compactPreviewRowHeight(bool showsSecondLine, PreviewCompactTextSize textSize,
                               PreviewCompactItemSize itemSize, double iconHeight,
                               const PreferredFontMetrics& preferredFont);

}  // namespace varomint
