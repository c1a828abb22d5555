#pragma once

#include "VaroMint_Pro/dock/motion/magnification/IconMagnificationValues.h"

#include <QPointer>

namespace varomint {

class MagnificationLayerHostView;

// Carries the magnification's values for one tile to the layer of the tile's host, which it
// never owns. Values written without a host are applied once a host is there. Main thread.
class MagnificationLayerProxy {
public:
    QPointer<MagnificationLayerHostView> hostView;
    IconMagnificationValues values;
    bool isNearest = false;

    // Builds the tile's transform from the values and commits it to the host's layer.
    void apply(bool animated);
    // Springs the tile back to rest, behind its neighbours again.
    void resetToRest();
    // The nearest tile is drawn above its neighbours (its container raises itself in its row).
    void setNearest(bool nearest);

    static constexpr double kNearestZPosition = 10;
};

}  // namespace varomint
