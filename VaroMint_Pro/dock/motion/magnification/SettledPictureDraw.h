#pragma once

#include <QPixmap>
#include <QRectF>

class QPainter;

namespace varomint {

// Draws a layer's picture smoothly scaled into a target rectangle, as QPainter::drawPixmap does,
// and keeps what that drew once the same picture is drawn at the same size and the same place
// within a device pixel twice in a row: a tile at rest, or moved by whole pixels, is then copied,
// not sampled again from its larger, boosted picture on every frame. The kept drawing holds
// exactly the pixels the scaled drawing gives, so the look does not change; a picture painted on
// has a new cache key and is drawn afresh. Painters with more than a translation to their device
// draw directly.
class SettledPictureDraw {
public:
    void draw(QPainter& painter, const QRectF& target, const QPixmap& picture);
    // Whether the last draw copied the kept drawing.
    bool drewKept() const { return drewKept_; }

private:
    qint64 pictureKey_ = 0;
    QRectF withinPixel_;  // the target on the device, less its whole pixels
    QPixmap kept_;
    bool drewKept_ = false;
};

}  // namespace varomint
