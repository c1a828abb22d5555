#include "VaroMint_Pro/ui/Material.h"

namespace varomint {

QColor materialFill(DockBackgroundMaterial material, ColorScheme scheme) {
    double alpha = 0.6;
    switch (material) {
    case DockBackgroundMaterial::ultraThin: alpha = 0.6; break;
    case DockBackgroundMaterial::thin: alpha = 0.7; break;
    case DockBackgroundMaterial::regular: alpha = 0.8; break;
    case DockBackgroundMaterial::thick: alpha = 0.88; break;
    case DockBackgroundMaterial::ultraThick: alpha = 0.94; break;
    }
    QColor c = scheme == ColorScheme::light ? QColor(246, 246, 248) : QColor(40, 40, 44);
    c.setAlphaF(float(alpha));
    return c;
}

QColor opaqueMaterialFill(DockBackgroundMaterial material, ColorScheme scheme) {
    QColor c = materialFill(material, scheme);
    c.setAlphaF(1);
    return c;
}

QColor windowBackgroundColor(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(236, 236, 236) : QColor(50, 50, 50);
}

QColor systemGrayColor(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(142, 142, 147) : QColor(152, 152, 157);
}

QColor primaryColor(ColorScheme scheme) { return scheme == ColorScheme::light ? QColor(0, 0, 0, 217) : QColor(255, 255, 255, 217); }

QColor secondaryColor(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(0, 0, 0, 128) : QColor(255, 255, 255, 140);
}

QColor tertiaryColor(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(0, 0, 0, 66) : QColor(255, 255, 255, 64);
}

QColor systemGreenColor(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(52, 199, 89) : QColor(48, 209, 88);
}

QColor systemOrangeColor(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(255, 149, 0) : QColor(255, 159, 10);
}

QColor systemRedColor(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(255, 59, 48) : QColor(255, 69, 58);
}

}  // namespace varomint
