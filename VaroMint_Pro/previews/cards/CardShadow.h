#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>

namespace varomint {

// The two shadows under a preview card as one image: a tight dark one and a far one that grows,
// deepens and drops with `highlight` (0 resting, 1 highlighted). Sizes are in device pixels.
// Blurring is most of a new panel's first paint, so the blurred corners are made once per radius
// and blur and stretched to each card size, and the finished image is shared, through Qt's pixmap
// cache, by every card of that size. Main thread.
struct CardShadow {
    // Room the shadows take around the card, in device-independent pixels, at most.
    static constexpr double kMargin = 24;

    QSize cardSize;
    double radius = 0;
    double highlight = 0;
    double devicePixelRatio = 1;

    struct Image {
        QPixmap pixmap;
        // Where the image's top-left corner lies from the card's, in device-independent pixels.
        QPointF origin;
    };
    Image image() const;
};

}  // namespace varomint
