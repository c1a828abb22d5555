#pragma once

#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QPointer>

namespace varomint {

class DockIconHoverState;

// The card behind a dock control or widget tile: always drawn, lit while hovered, with a full
// border and no tint. [main]
class DockHoverCardBackground : public DockCardBackground {
    Q_OBJECT

public:
    DockHoverCardBackground(DockCardState state, DockIconHoverState* hoverState, double cornerRadius,
                            double opacityScale, QWidget* parent = nullptr);

private:
    QPointer<DockIconHoverState> hoverState_;
};

}  // namespace varomint
