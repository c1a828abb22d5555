#pragma once

#include <QRectF>

class QPainter;

namespace varomint {

// The capsule behind a card's title when the pill style is on: 8 points of padding on each
// side and a thin-material capsule with a faint inner border. Off, it adds and draws nothing.
struct TitlePillBackground {
    static constexpr double kHorizontalPadding = 8;

    bool isEnabled = false;

    double horizontalPadding() const { return isEnabled ? kHorizontalPadding : 0; }
    // Draws the capsule filling `rect` (the title with its padding).
    void paint(QPainter& painter, const QRectF& rect) const;
};

}  // namespace varomint
