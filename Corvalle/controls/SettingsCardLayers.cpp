#include "Corvalle/controls/SettingsCardLayers.h"

#include "Corvalle/controls/SettingsColors.h"

namespace corvalle {

SettingsCardLayers settingsCardLayers(const SettingsColors& colors, bool highlighted) {
    SettingsCardLayers layers;
    layers.fill = colors.primaryAt(0.10, 0.05);
    if (highlighted) layers.wash = colors.accentAt(0.45);
    layers.outline = colors.dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    layers.outline.setAlphaF(colors.dark ? 0.24f : 0.18f);
    return layers;
}

}  // namespace corvalle
