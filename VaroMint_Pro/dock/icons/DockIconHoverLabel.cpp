#include "VaroMint_Pro/dock/icons/DockIconHoverLabel.h"

#include <algorithm>

namespace varomint {

double DockIconHoverLabel::scale() const { return std::max(1.0, renderScale); }

double DockIconHoverLabel::fitWidth() const {
    const double s = scale();
    return std::max(1.0, iconSize * s - 8 * s);
}

double DockIconHoverLabel::horizontalPadding() const { return 4 * scale(); }

double DockIconHoverLabel::frameWidth() const { return iconSize * scale(); }

}  // namespace varomint
