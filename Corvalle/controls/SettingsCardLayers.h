#pragma once

#include <QColor>

#include <optional>

namespace corvalle {

struct SettingsColors;

// The row card's three layers in one colour scheme; no wash unless highlighted.
struct SettingsCardLayers {
    QColor fill;
    std::optional<QColor> wash;
    QColor outline;
    double outlineWidth = 0.5;
};
SettingsCardLayers settingsCardLayers(const SettingsColors& colors, bool highlighted);

}  // namespace corvalle
