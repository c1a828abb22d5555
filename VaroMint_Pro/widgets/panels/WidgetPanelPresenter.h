#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/widgets/panels/WidgetPanelBuilders.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockExpansionController;
class DockFrameRegistry;
class DockIconHoverState;
class FileTrayState;
class MagnificationCoordinator;
class PanelCoordinator;
class TrashStatusMonitor;
class WidgetMarketplace;
class WidgetProvider;

// Opens the panel of a widget stack tile's active widget in the shared panel, anchored at the
// tile under its tile id, and answers which widgets have a panel at all. Every missing object
// ends an opening silently, leaving whatever is shown alone. [main]
class WidgetPanelPresenter {
public:
    struct Tile {
        QString stackId;
        DockPosition dockPosition = DockPosition::bottom;
        double longPressDelay = 0;  // seconds
        bool keepMagnificationWithPanels = false;
        // The stack as the tile's binding holds it now, and where an edited stack goes.
        std::function<WidgetStackConfig()> stack;
        std::function<void(const WidgetStackConfig&)> setStack;
    };
    struct Services {
        QPointer<PanelCoordinator> panels;  // none: no panel opens
        const DockFrameRegistry* frameRegistry = nullptr;
        // The screen the panel shows on, and the dock window's own.
        std::optional<platform::Screen> panelScreen;
        std::optional<platform::Screen> tileScreen;
        QPointer<DockExpansionController> expansionController;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        QPointer<DockIconHoverState> hoverState;
        QPointer<FileTrayState> fileTrayState;
        QPointer<TrashStatusMonitor> trashMonitor;  // none: the trash panel offers emptying
        bool hasMediaService = false;
        std::function<bool()> hasMedia;  // something plays now
        WidgetPanelBuilders builders;
        WidgetMarketplace* marketplace = nullptr;  // none: no plug-in widget is loaded
    };

    WidgetPanelPresenter(Tile tile, Services services);

    // "widgetStack-" and the stack id: the panel's id and the tile's frame key.
    static QString tileId(const QString& stackId);
    QString tileId() const { return tileId(tile_.stackId); }

    // Whether a widget of `typeId` on this tile has a panel; false for none.
    bool hasPanel(const std::optional<QString>& typeId) const;
    // Opens the panel of `active` (nothing without one) by its type id.
    void openPanel(const std::optional<WidgetInstance>& active) const;

    // The shared panel shows this tile's panel / any panel.
    bool isTilePanelShown() const;
    bool isAnyPanelShown() const;
    void hideSharedPanel() const;

    const Tile& tile() const { return tile_; }
    const Services& services() const { return services_; }

private:
    struct Presentation {
        std::unique_ptr<QWidget> view;
        bool usesBackground = true;
        bool allowsScrolling = true;
        double crossAxisClampInset = 0;
    };
    using Build = std::function<std::optional<Presentation>()>;

    PanelCoordinator& panels() const;
    // The loaded plug-in of `typeId`; none without a marketplace.
    std::shared_ptr<WidgetProvider> loadedPlugin(const QString& typeId) const;
    WidgetPanelContext context(const WidgetInstance& instance) const;
    // The common steps: the panel, its screen, the expansion controller and the tile's frame, then
    // `build`, then the show. Nothing when any is missing.
    void present(const Build& build) const;

    void openNowPlayingPanel(const WidgetInstance& instance) const;
    void openTrashPanel() const;
    void openFileTrayPanel() const;
    void openPluginPanel(const QString& typeId) const;
    void openBuiltPanel(const WidgetPanelBuilders::Builder& builder, const WidgetInstance& instance) const;

    Tile tile_;
    Services services_;
};

}  // namespace varomint
