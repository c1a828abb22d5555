#pragma once

#include "VaroMint_Pro/dock/icons/AppStateIconFields.h"
#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dock/view/HoverActivationCategory.h"
#include "VaroMint_Pro/dock/view/sections/AppGroupTileFields.h"
#include "VaroMint_Pro/dock/view/sections/PinnedItemTileFields.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

struct DockSettings;
class DockProfileManager;

// The values the dock view fills into the tiles of its sections, each rule written once for
// every section that builds a tile.
class DockTileFields {
public:
    // What the view gives every tile of one evaluation.
    struct Context {
        const DockSettings& settings;
        DockPosition edge = DockPosition::bottom;
        bool superExpanded = false;
        QPointer<DockNavController> navController;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        QPointer<DockSelectionState> selectionState;
        // The pinned folder, file, link and group tiles' services.
        QPointer<DockExpansionController> expansionController = {};
        QPointer<PreviewService> varoMintService = {};
        DockConfiguration dockConfig = {};
        std::function<std::shared_ptr<MediaServiceProtocol>()> mediaServiceProvider = {};
        QPointer<DockProfileManager> profiles = {};
        QString profileId = {};  // shown on the display now
        std::function<QString()> currentProfileId = {};  // shown on the display when asked
        std::optional<QString> pendingGroupDropTargetId = {};
    };

    // Hover activates a tile of `category` when it is on, not excluded for the category, and
    // the dock is not super-expanded.
    static bool hoverActivates(HoverActivationCategory category, const DockSettings& settings, bool superExpanded);
    static double cardRadius(double iconSize, const DockSettings& settings);
    // The icon metrics keep the configured icon size, whatever size the row fits its icons to.
    static DockItemIconMetrics iconMetrics(const DockSettings& settings);

    // An application tile; `pinnedIndex` none for one that is only running. None when the
    // keyboard or pinned index does not fit the tile's index range (refused, not converted).
    static std::optional<AppStateIconFields> appTile(const DockAppState& state, qsizetype keyboardIndex,
                                                     std::optional<qsizetype> pinnedIndex, double iconSize,
                                                     const Context& context);

    // A pinned folder, file or link tile; a group tile. None when an index does not fit.
    static std::optional<PinnedItemTileFields> pinnedItemTile(const DockIconModel::ItemTile& tile, qsizetype keyboardIndex,
                                                              qsizetype pinnedIndex, double iconSize, SlotRegion region,
                                                              const Context& context);
    static std::optional<AppGroupTileFields> appGroupTile(const DockIconModel::AppGroupTile& tile, qsizetype keyboardIndex,
                                                          qsizetype pinnedIndex, double iconSize, SlotRegion region,
                                                          const Context& context);

    // Removes a folder, file or link from the profile shown when the tile was built; nothing
    // once the manager is gone.
    static std::function<void()> itemRemoveAction(QPointer<DockProfileManager> manager, QString itemId,
                                                  QString profileId);
    // Removes a group from the profile the display shows when it runs.
    static std::function<void()> groupRemoveAction(QPointer<DockProfileManager> manager, QString groupId,
                                                   std::function<QString()> currentProfileId);
};

}  // namespace varomint
