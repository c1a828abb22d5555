#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace varomint {

// The short row of marks that says how many windows an application has: a dot per window up to
// three, three dots and a plus sign from four on. Along the dock for a bottom or top dock,
// across it for a left or right one. On a card the marks get a thin dark outline and a shadow.
// The plus sign is the filled plus shape everywhere: the symbol set's plus has a single thin
// stroke, which beside the dots reads as a faint mark.
struct WindowCountDots {
    static constexpr int kMostDots = 3;
    static constexpr double kRingWidth = 0.75;
    static constexpr double kCardOutlineWidth = 0.25;
    static constexpr double kPlusScale = 1.5;
    static constexpr double kCardPlusThickness = 0.3;
    static constexpr double kShadowRadius = 1.5;
    static constexpr double kShadowOffsetY = 0.5;
    static QColor cardOutlineColor() { return QColor::fromRgbF(0, 0, 0, 0.35f); }
    static QColor cardShadowColor() { return QColor::fromRgbF(0, 0, 0, 0.45f); }

    struct Mark {
        enum class Kind { filledDot, outlinedDot, plus };
        Kind kind;
        QRectF rect;  // in the row's own coordinates, from (0, 0)
        bool operator==(const Mark&) const = default;
    };

    qint64 count = 0;
    QColor color;
    DockPosition position = DockPosition::bottom;
    double dotSize = 4;
    double dotSpacing = 3;
    bool isOutlined = false;
    bool onCardBackground = false;

    std::vector<Mark> marks() const;
    // The row's size: the marks' bounding box.
    QSizeF size() const;
    // Draws the row centred on `center`.
    void paint(QPainter& painter, const QPointF& center) const;
};

}  // namespace varomint
