#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace varomint {

// The red badge at a tile's top-trailing corner: the number of pending notifications, "99+" from
// 100 on, or a plain red dot for attention without a number. Its size follows the icon size and
// the dock's adornment text size; it is drawn at the tile's render scale.
struct DockIconBadge {
    static constexpr qint64 kLargestShownCount = 99;
    static constexpr double kShadowOpacity = 0.35;

    // Every length of one badge, in points at its render scale.
    struct Metrics {
        double scale = 1;
        double fontSize = 0;
        double height = 0;                 // unscaled
        std::optional<QString> label;      // none: a dot
        double fitWidth = 0;
        double margin = 0;
        QSizeF size;                       // the dot, or the capsule's frame
        double shadowRadius = 0;
        QPointF shadowOffset;
    };

    std::optional<qint64> count;
    double iconSize = 48;
    double textSize = 11;
    double renderScale = 1;

    static QString labelFor(qint64 count);

    Metrics metrics() const;
    // Draws the badge with its top-trailing corner at `topTrailing`.
    void paint(QPainter& painter, const QPointF& topTrailing, ColorScheme scheme) const;
};

}  // namespace varomint
