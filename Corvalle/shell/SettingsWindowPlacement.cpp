#include "Corvalle/shell/SettingsWindowPlacement.h"

#include <algorithm>

namespace corvalle {

namespace {

// The frame holds its minimum edges but not its maximum ones, as screens tile without overlap.
bool holds(const QRectF& frame, QPointF p) {
    return p.x() >= frame.left() && p.x() < frame.right() && p.y() >= frame.top() && p.y() < frame.bottom();
}

}  // namespace

std::optional<platform::Screen> settingsWindowScreen(const QList<platform::Screen>& screens, QPointF pointer,
                                                     const std::optional<platform::Screen>& mainScreen) {
    for (const platform::Screen& screen : screens)
        if (holds(screen.frame, pointer)) return screen;
    return mainScreen;
}

QRectF settingsWindowFrame(const std::optional<QRectF>& visibleFrame, QSizeF size) {
    if (!visibleFrame) return {QPointF(0, 0), size};
    const QPointF centre = visibleFrame->center();
    return {QPointF(centre.x() - size.width() / 2, centre.y() - size.height() / 2), size};
}

QSizeF settingsWindowResize(QSizeF proposed, QSizeF minimum) {
    return {std::max(proposed.width(), minimum.width()), std::max(proposed.height(), minimum.height())};
}

}  // namespace corvalle
