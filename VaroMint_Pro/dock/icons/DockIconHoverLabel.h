#pragma once

#include <QString>

namespace varomint {

// The name under or beside a tile's icon, laid out at the magnification s it is drawn at
// (never below 1) and scaled back: it fits the icon's width less 4 points each side, and hides
// while the tile is hovered (the tooltip names it then).
struct DockIconHoverLabel {
    QString text;
    double iconSize = 0;
    double textSize = 0;     // points
    double renderScale = 1;  // the magnification it is drawn at

    double scale() const;
    // At least 1, even for an icon of 8 points or less.
    double fitWidth() const;
    double horizontalPadding() const;
    double frameWidth() const;
    static double opacity(bool isHovered) { return isHovered ? 0 : 1; }
};

}  // namespace varomint
