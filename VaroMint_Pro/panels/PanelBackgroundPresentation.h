#pragma once

#include "VaroMint_Pro/panels/PanelPresentationState.h"
#include "VaroMint_Pro/settingsvalues/PanelPresentationStyle.h"
#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QPointer>

namespace varomint {

class PanelPresentationState;

// Whether a background enters and leaves with its panel, and how.
struct PanelBackgroundPresentation {
    bool animated = false;  // false: static
    UnitPoint scaleAnchor;
    QPointer<PanelPresentationState> state;
    double presentationSpeed = 0.26;
    PanelPresentationStyle style = PanelPresentationStyle::scale;

    static PanelBackgroundPresentation staticPresentation() { return {}; }
};

}  // namespace varomint
