#pragma once

#include "VaroMint_Pro/dock/icons/KeyboardNavScrollProxy.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>

namespace varomint {

class DockRowView;

// The keyboard navigation's handle of the dock row's scrolling center: it finds the tile by its
// name inside the row and moves the row's scroll offset until the tile's centre is the center
// row's, as far as the row's overflow allows. [main]
class DockRowNavScrollProxy : public KeyboardNavScrollProxy {
public:
    explicit DockRowNavScrollProxy(DockRowView& row);

    // The offset that brings a tile whose centre lies `tileCentre` along the axis (at `offset`)
    // to the visible centre `viewportCentre`, kept within 0 and `maximum`.
    static double centredOffset(double offset, double tileCentre, double viewportCentre, double maximum);

    void scrollToCentre(const QString& iconId, std::optional<SpringCurve> animation) override;

private:
    QPointer<DockRowView> row_;
    Animation animation_;  // runs the spring as given: it comes scaled to the animation speed
};

}  // namespace varomint
