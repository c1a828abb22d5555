#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"

#include <QRectF>
#include <QSet>

#include <functional>

namespace varomint {

class RowMagnificationTarget;

// Keeps the dock row's three reported frames (the zone stack's viewport, the scrolling
// content, the profile button slot) and derives from them what the magnification is told.
// Repeated reports of the same geometry write nothing further. Main thread.
class DockRowMagnificationGeometry {
public:
    // Read anew on each evaluation of the row.
    struct Context {
        DockPosition edge = DockPosition::bottom;
        DockStyle dockStyle = DockStyle::floating;
        bool forceIdealIconSize = false;
        bool taskbarWithoutMagnifiedZones = false;
    };

    explicit DockRowMagnificationGeometry(RowMagnificationTarget& target) : target_(target) {}

    // Content tiles magnify inside the viewport limited to the content along the axis (in the
    // floating style), started behind the profile button where it overlaps.
    static QRectF activeContentFrame(const Context& context, const QRectF& viewport, const QRectF& content,
                                     const QRectF& leadingControls);

    void setContext(const Context& context) { context_ = context; }
    void setOnIconsFrameChange(std::function<void(const QRectF&)> callback) { onIconsFrameChange_ = std::move(callback); }

    void viewportFrameChanged(const QRectF& frame);
    void storeMagnificationContentFrame(const QRectF& frame);
    void leadingControlsFrameChanged(const QRectF& frame);
    void leadingControlsDisappeared();
    void magnificationSpaceAppeared(const QSet<SlotRegion>& regions);
    void magnificationRegionsChanged(const QSet<SlotRegion>& regions);
    void sync();

    const QRectF& viewportFrame() const { return viewport_; }
    const QRectF& contentFrame() const { return content_; }
    const QRectF& leadingControlsRestFrame() const { return leadingControls_; }

private:
    RowMagnificationTarget& target_;
    Context context_;
    std::function<void(const QRectF&)> onIconsFrameChange_;
    QRectF viewport_;
    QRectF content_;
    QRectF leadingControls_;
};

}  // namespace varomint
