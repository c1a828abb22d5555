#pragma once

#include <QMap>
#include <QString>

namespace varomint {

class DockItem;

// The settings that size custom icons: their scales, the padding around them at the dock's
// icon size, and that size.
struct DockItemIconMetrics {
    QMap<QString, double> customIconScales;
    double iconInsetPadding = 4;
    double dockIconSize = 48;

    bool operator==(const DockItemIconMetrics&) const = default;

    // "customIconScales", "iconInsetPadding" and "dockIconSize" as they are now.
    static DockItemIconMetrics current();
    // The scale of the item's effective custom icon, clamped to 0.5 ... 1.5; 1 without one.
    static double customIconScale(const DockItem& item, const QMap<QString, double>& scales);
    // The scale of a custom icon file: its entry, 1 without one, clamped.
    static double scaleOf(const QString& path, const QMap<QString, double>& scales);
};

}  // namespace varomint
