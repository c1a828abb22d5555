#include "VaroMint_Pro/dock/groups/AppGroupMiniIcon.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

AppGroupMiniIcon::Grid AppGroupMiniIcon::layout(const QRectF& offered, double size) {
    Grid grid;
    const double m = std::min(offered.width(), offered.height());
    grid.inset = m / std::max(size, 1.0) * 4;
    grid.cell = std::max(1.0, (m - 2 * grid.inset) * 0.5);
    const QPointF origin = offered.center() - QPointF(grid.cell, grid.cell);
    for (int i = 0; i < kSlots; ++i)
        grid.cells[i] = QRectF(origin + QPointF((i % 2) * grid.cell, (i / 2) * grid.cell), QSizeF(grid.cell, grid.cell));
    return grid;
}

void AppGroupMiniIcon::paint(QPainter& painter, const QRectF& offered, double size,
                             const QList<DockItemIconPresentation>& members, const QColor& secondary) {
    const Grid grid = layout(offered, size);
    for (int i = 0; i < kSlots && i < members.size(); ++i) {
        painter.save();
        painter.translate(grid.cells[i].topLeft());
        DockItemIcon::paint(painter, members[i], grid.cell, DockItemIcon::CustomIconRenderMode::thumbnail, secondary);
        painter.restore();
    }
}

}  // namespace varomint
