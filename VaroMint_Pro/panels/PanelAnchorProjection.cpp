#include "VaroMint_Pro/panels/PanelAnchorProjection.h"

#include <cmath>

namespace varomint {

void PanelAnchorProjection::setCrossAxisShift(double shift) {
    if (shift == crossAxisShift_ && !std::isnan(shift)) return;
    crossAxisShift_ = shift;
    emit crossAxisShiftChanged(shift);
}

}  // namespace varomint
