#pragma once

#include "Platform/core/Types.h"
#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/dock/interaction/ActionsPanelRow.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

class DockExpansionController;
class DockFrameRegistry;
class MagnificationCoordinator;
class PanelCoordinator;
class TrashStatusMonitor;

// Opens the trash's actions panel in the shared panel at the trash tile. [main]
struct TrashPanelPresentation {
    static constexpr platform::Duration kRefreshAfterEmptying = std::chrono::seconds(1);

    QString stackId;
    // Where the registry keeps the tile's frame when not under tileId(stackId).
    std::optional<QString> frameKey;
    DockPosition dockPosition = DockPosition::bottom;
    PanelCoordinator* panels = nullptr;
    const DockFrameRegistry* frameRegistry = nullptr;
    std::optional<platform::Screen> screen;
    QPointer<DockExpansionController> expansionController;
    QPointer<MagnificationCoordinator> magnificationCoordinator;
    bool keepsMagnificationLive = false;
    // None: the panel offers emptying whatever the trash holds.
    QPointer<TrashStatusMonitor> trashMonitor;
    std::function<bool()> isTileHovered;

    // "widgetStack-" and the stack's id: the tile's frame key and the panel's id.
    static QString tileId(const QString& stackId) { return QStringLiteral("widgetStack-") + stackId; }
    // Whether the stack's shown page is the trash widget.
    static bool showsTrash(const WidgetStackConfig& stack);

    // Shows the panel; nothing without a screen, an expansion controller or the tile's frame.
    void open(const ActionsPanelServices& services = ActionsPanelServices::current()) const;
};

}  // namespace varomint
