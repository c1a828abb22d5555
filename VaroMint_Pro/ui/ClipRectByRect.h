#pragma once

#include <functional>

class QPainter;
class QRectF;

namespace varomint {

// Qt's raster engine draws through a clip of several rectangles span by span and hands a long
// run of spans to its thread pool, which costs more than the drawing itself; clipped to one
// rectangle, a picture is copied and a fill is a plain fill. Calls `draw` once for each
// rectangle of the painter's clip (as its paint event set it) that meets `bounds` (where the
// drawing falls, in the painter's coordinates), with the painter clipped to that rectangle; once
// as it is when that clip is one rectangle or none, or the painter does more than move. `draw`
// keeps to the clip it is given.
void drawClipRectByRect(QPainter& painter, const QRectF& bounds, const std::function<void()>& draw);

}  // namespace varomint
