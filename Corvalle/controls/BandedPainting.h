#pragma once

#include <QRect>

#include <functional>

class QPainter;

namespace corvalle {

// Runs `draw` once for each band of rows of `area` (the painter's coordinates), clipped to it.
// Qt 6.4's raster engine hands every batch of 96 or more spans to the global thread pool and
// waits for it; a card's tall antialiased outline makes several such batches, and waking the
// pool costs more than the drawing. A band's batches stay below that and are drawn on this thread.
// Drawn under a clip, a one-pixel outline's curve can differ from the unclipped drawing by one
// level of 255 in a few pixels. Where the bands' edges would not fall on device rows (a
// fractional pixel ratio, a scaled painter), or `area` is one band high, `draw` runs once as the
// painter stands.
void paintInBands(QPainter& painter, const QRect& area, const std::function<void()>& draw);

}  // namespace corvalle
