#pragma once

#include <QMap>
#include <QString>

namespace varomint {

// The settings an item's icon presentation is sized from.
struct DockItemIconMetrics {
    QMap<QString, double> customIconScales;
    double iconInsetPadding = 0;
    double iconSize = 0;

    bool operator==(const DockItemIconMetrics&) const = default;

    // "customIconScales", "iconInsetPadding" and "dockIconSize" as they are now.
    static DockItemIconMetrics current();
};

}  // namespace varomint
