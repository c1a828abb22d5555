#pragma once

#include "VaroMint_Pro/ui/FloatingWindow.h"

namespace varomint {

// The window kept directly below a panel window that shows its background. It never takes
// keyboard focus nor the pointer.
class PanelBackgroundWindow : public FloatingWindow {
    Q_OBJECT

public:
    PanelBackgroundWindow();
};

}  // namespace varomint
