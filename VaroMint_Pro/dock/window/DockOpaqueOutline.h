#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPainterPath>

class QWidget;

namespace varomint {

class DockMagnificationState;
class NamePill;

// The outline a dock window without translucency is cut to: the background as far as it is
// drawn, the magnified tiles beyond it and the name pill's band. Parts that are absent or
// hidden add nothing.
struct DockOpaqueOutline {
    const QWidget* background = nullptr;
    const QWidget* dockView = nullptr;
    const NamePill* pill = nullptr;
    const DockMagnificationState* magnification = nullptr;
    DockPosition edge = DockPosition::bottom;
    double backgroundRadius = 0;

    // In the space of `window`, which holds the parts.
    QPainterPath in(const QWidget& window) const;
};

}  // namespace varomint
