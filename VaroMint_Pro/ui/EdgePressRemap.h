#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

namespace varomint {

// Where a press in a dock window lands, in the pointer view's top-left-origin coordinates.
// `content` is the dock content's rectangle, `hit` the hit rectangle, `mapped` the point moved
// from the magnified icons to their resting layout (none while nothing is magnified):
// - a mapped point near the content is kept 1 point inside it;
// - a press between the content and the screen edge (inside `hit`) is moved 4 points inside it;
// - a press on the content, beside it along the dock or outside `hit` stays where it is (none).
// Containment is the window system's: minimum edges inside, maximum edges outside.
std::optional<QPointF> edgeRemappedPressLocation(QPointF point, const QRectF& content, const QRectF& hit,
                                                 bool horizontalDock, std::optional<QPointF> mapped);

}  // namespace varomint
