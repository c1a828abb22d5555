#include "VaroMint_Pro/settingspages/setup/SemiboldFont.h"

namespace varomint {

QFont semiboldFont(const QFont& base, double points) {
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * points / 13);
    font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace varomint
