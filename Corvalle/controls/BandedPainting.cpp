#include "Corvalle/controls/BandedPainting.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace corvalle {

namespace {

// Device rows in a band: an outline crosses a row in at most four spans.
constexpr int kBandDeviceRows = 24;

bool isWhole(qreal value) { return std::floor(value) == value; }

// Logical rows of a band whose edges fall on device rows; none when they cannot.
int bandRows(const QPainter& painter) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QTransform& transform = painter.transform();
    if (ratio < 1 || !isWhole(ratio) || transform.type() > QTransform::TxTranslate || !isWhole(transform.dx())
        || !isWhole(transform.dy()))
        return 0;
    return std::max(1, kBandDeviceRows / int(ratio));
}

}  // namespace

void paintInBands(QPainter& painter, const QRect& area, const std::function<void()>& draw) {
    const int rows = bandRows(painter);
    if (rows == 0 || area.height() <= rows) {
        draw();
        return;
    }
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.save();
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)),
                            Qt::IntersectClip);
        draw();
        painter.restore();
    }
}

}  // namespace corvalle
