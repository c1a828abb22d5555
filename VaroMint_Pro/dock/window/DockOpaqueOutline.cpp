#include "VaroMint_Pro/dock/window/DockOpaqueOutline.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/NamePill.h"

#include <QWidget>

#include <algorithm>

namespace varomint {

namespace {

// The magnified tiles' corner rounding in the drawn outline, by their side.
constexpr double kMagnifiedIconRoundness = 0.22;

}  // namespace

QPainterPath DockOpaqueOutline::in(const QWidget& window) const {
    const QWidget* t = &window;
    QPainterPath outline;
    if (background && !background->isHidden() && !background->geometry().isEmpty()) {
        // A background the magnification stretches is drawn as far as its stretched ends: as the
        // published growth says (the outline follows it before the layer is moved), or as far as
        // the layer is drawn now.
        QRectF drawn(QPointF(0, 0), QSizeF(background->size()));
        if (const auto* stretched = qobject_cast<const ElasticStretchLayerHost*>(background)) {
            drawn = ElasticStretchLayerHost::stretchTransform(edge, magnification->leadingExpansion(),
                                                              magnification->trailingExpansion(), drawn.size(), true)
                        .mapRect(drawn)
                        .united(stretched->drawnRect());
        }
        outline = geometry::continuousRoundedRect(drawn.translated(QPointF(background->mapTo(t, QPoint(0, 0)))),
                                                  backgroundRadius);
    }
    if (dockView) {
        for (const MagnificationContainer* tile : dockView->findChildren<MagnificationContainer*>()) {
            const MagnificationLayerHost* host = tile->layerHost();
            if (!host || !tile->isVisible()) continue;
            const QRectF drawn = host->drawnRect();
            if (drawn.width() <= host->width() + 0.5 && drawn.height() <= host->height() + 0.5) continue;
            QPainterPath icon;
            const double radius = std::min(drawn.width(), drawn.height()) * kMagnifiedIconRoundness;
            icon.addRoundedRect(drawn.translated(QPointF(host->mapTo(t, QPoint()))), radius, radius);
            outline = outline.united(icon);
        }
    }
    // The name pill stands beyond the dock: a window cut to the dock alone would cut it away. It
    // slides along the dock between tiles, so its whole band stays in.
    if (pill && pill->isVisible()) {
        const QRectF frame(QPointF(pill->mapTo(t, QPoint(0, 0))), QSizeF(pill->size()));
        const bool horizontal = edge == DockPosition::bottom || edge == DockPosition::top;
        QPainterPath band;
        band.addRect(horizontal ? QRectF(0, frame.y(), t->width(), frame.height())
                                : QRectF(frame.x(), 0, frame.width(), t->height()));
        outline = outline.united(band);  // united: an overlapping subpath would cut a hole
    }
    return outline;
}

}  // namespace varomint
