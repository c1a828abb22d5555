#pragma once

#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"

#include <QRectF>
#include <QSet>

#include <optional>

namespace varomint {

// What the dock row tells its display's magnification about where it lies: the viewport of the
// zone stack, the frame content tiles magnify in, the end of the leading dead zone and the
// regions whose tiles take hover. The magnification coordinator implements it. Main thread.
class RowMagnificationTarget {
public:
    virtual ~RowMagnificationTarget() = default;

    virtual void setViewportFrame(const QRectF& frame, double contentEntryInset) = 0;
    virtual QRectF contentViewportFrame() const = 0;
    virtual void setContentViewportFrame(const QRectF& frame) = 0;
    virtual QRectF activeContentFrame() const = 0;
    virtual void setActiveContentFrame(const QRectF& frame) = 0;
    virtual void setLeadingDeadZoneRestEdge(std::optional<double> edge) = 0;
    // Also marks the merged hover spans for rebuilding.
    virtual void setActiveHoverRegions(const QSet<SlotRegion>& regions) = 0;
};

}  // namespace varomint
