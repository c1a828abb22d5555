#pragma once

#include "VaroMint_Pro/dockmodel/AppGroupRuntime.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/dockmodel/OrphanedWindowState.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QList>
#include <QString>

#include <variant>

namespace varomint {

// The value of one dock slot, compared shallowly to decide redraws.
class DockIconModel {
public:
    struct ItemTile {  // a folder, file or link
        DockItem item;
        DockItemIconPresentation icon;
    };
    struct AppGroupTile {
        DockItem item;
        QList<DockItem> items;
        DockItemIconPresentation icon;
        AppGroupRuntime runtime;
    };
    struct Separator {
        QString id;
    };
    struct Spacer {
        QString id;
    };
    struct RunningAppsAnchor {};
    struct HandoffAnchor {};

    using Case = std::variant<DockAppState, ItemTile, AppGroupTile, Separator, Spacer, WidgetStackConfig,
                              OrphanedWindowState, DockZoneEdge, RunningAppsAnchor, HandoffAnchor>;

    explicit DockIconModel(Case value) : case_(std::move(value)) {}

    const Case& value() const { return case_; }
    QString id() const;
    bool operator==(const DockIconModel& other) const;

    // The slot of a pinned item that is not an application item.
    static DockIconModel forItem(const DockItem& item, const DockItemIconMetrics& metrics, const AppGroupRuntime& runtime = {});

private:
    Case case_;
};

// The items arranged by `order` (ids), the items it does not name following in their order.
QList<DockItem> reorderDockItems(const QList<DockItem>& items, const QStringList& order);

}  // namespace varomint
