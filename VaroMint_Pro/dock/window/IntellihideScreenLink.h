#pragma once

#include "VaroMint_Pro/dock/window/DockContainerServices.h"

#include <QRectF>
#include <QString>

namespace varomint {

class DockIntellihideMonitor;

// One display's entry in the intellihide rule: the strip its dock occupies, the display leaving,
// and whether a window overlaps the dock there; told to the shared monitor, or to the stand-in
// functions without one. Main thread.
class IntellihideScreenLink {
public:
    IntellihideScreenLink(DockIntellihideMonitor* monitor, DockContainerServices::IntellihideSeam seam,
                          QString screenIdentifier);

    // False when nothing tells.
    bool overlaps() const;
    void updateDockFrame(const QRectF& strip) const;
    void removeScreen() const;

private:
    DockIntellihideMonitor* monitor_;
    DockContainerServices::IntellihideSeam seam_;
    QString screenIdentifier_;
};

}  // namespace varomint
