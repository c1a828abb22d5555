#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QColor>

#include <optional>

namespace varomint {

// A dock control's glyph, turned and recoloured while hovered or in its active state (an
// active control keeps the look when the pointer leaves).
struct DockHoverIconStyle {
    struct Look {
        double rotationRadians = 0;
        QColor color;
        bool operator==(const Look&) const = default;
    };

    bool isActive = false;
    QColor normalColor;
    QColor hoverColor;
    double rotationDegrees = 0;
    std::optional<SpringCurve> animation;  // none: changes apply at once

    bool isLit(bool isHovered) const { return isHovered || isActive; }
    Look look(bool isHovered) const;
};

}  // namespace varomint
