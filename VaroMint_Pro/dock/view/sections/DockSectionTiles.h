#pragma once

#include "VaroMint_Pro/dock/groups/AppGroupIcon.h"
#include "VaroMint_Pro/dock/groups/DockHandoffIcon.h"
#include "VaroMint_Pro/dock/groups/OrphanedWindowIconView.h"
#include "VaroMint_Pro/dock/icons/AppStateIconUnits.h"
#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dock/interaction/AppTileActionsPanel.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dockmodel/HandoffActivity.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/sections/DockTileFields.h"
#include "VaroMint_Pro/dock/view/sections/WidgetStackTileFields.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <QHash>

#include <functional>
#include <memory>
#include <utility>

namespace platform {
class Platform;
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class ActionButtonActionRunner;
class AudioDeviceServiceProtocol;
class Defaults;
class DockExpansionController;
class DockFrameRegistry;
class DockItemIconMemo;
class DropReceiverExclusionStore;
class DockProfileManager;
class FileTrayState;
class IconGestureActionPerformer;
class KeyboardNavScrollProxy;
class PanelCoordinator;
class PinnedItemTileContent;
class TrashStatusMonitor;
class WidgetMarketplace;
struct TrashDropTarget;
class MediaServiceProtocol;
class NowPlayingPinState;
class VolumeController;
class PreviewService;
class WeatherClient;
class WidgetPagingStore;
class WidgetStackView;

// The tiles of the dock view's sections by kind: application tiles for pinned and running
// applications, the profile button, group, Handoff and orphaned-window tiles, the views of
// pinned folders, files and links, and plain dock tiles showing the icon of widget stacks.
// Every tile is given its keyboard-navigation look. [main]
class DockSectionTiles : public DockRowTileFactory {
public:
    struct Services {
        quellarix::Quellarix* facade = nullptr;
        platform::Queue* main = nullptr;
        DockIconEnvironment environment;
        // The dock window's: application tiles report their frames to it for their previews.
        DockFrameRegistry* frameRegistry = nullptr;
        // The behaviour units of one application tile, built for its first fields.
        std::function<AppStateIconUnits(const AppStateIconFields&)> appUnits;
        DockProfileManager* profiles = nullptr;
        // The plug-in widgets the widget stacks show; without it, and without the profiles, no
        // widget stack tile is made.
        WidgetMarketplace* marketplace = nullptr;
        // What the widget stacks' now-playing cards pin.
        NowPlayingPinState* nowPlayingPins = nullptr;
        // The output volume the widget stacks show and scroll.
        VolumeController* volume = nullptr;
        Defaults* defaults = nullptr;
        DisplayKey display;
        // The profile button's drawer and its display (only the dock under the pointer cycles).
        std::function<std::optional<ControlPanelDrawerPresenter>()> drawer;
        PagedDockControl::Display profileDisplay;
        // Where an app group's fan-out and actions panel open.
        struct GroupPanels {
            PanelCoordinator* panels = nullptr;
            std::optional<platform::Screen> screen;
            QPointer<DockExpansionController> expansionController;
            IconGestureActionPerformer* performer = nullptr;
            std::optional<AppTileActionsPanel::Services> actions;
        };
        GroupPanels groupPanels;
        // Keeps a pinned folder's scan current for its tile; without it folder tiles show no
        // contents.
        PinnedItemIcon::FolderWatchFactory folderWatch;
        DirectoryMonitor* directoryMonitor = nullptr;  // the folder views follow their folder through it
        // Where the folder and group views keep the icons they draw.
        DockItemIconMemo* iconMemo = nullptr;
        // What the trash's actions panel says of the trash; none offers emptying always.
        QPointer<TrashStatusMonitor> trashMonitor;
        // The window's file tray: its items dropped on the trash leave it.
        QPointer<FileTrayState> fileTrayState;
        platform::Platform* platform = nullptr;
        // A drag over a tile that takes drops of its own is still a drag over the dock.
        std::function<void(bool)> setDockDropTargeted;
        // A folder slot showing its items inline wants another number of icon places.
        std::function<void()> onSlotSpansChanged;
        // Runs the quick actions widget's buttons.
        std::shared_ptr<const ActionButtonActionRunner> actionRunner;
        // Where the widget stacks of the center row keep drops off the row's receivers.
        DropReceiverExclusionStore* rowDropExclusionStore = nullptr;
    };
    // Read anew on every evaluation of the row.
    struct Evaluation {
        DockSettings settings;
        bool superExpanded = false;
        QPointer<DockNavController> navController;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        QPointer<DockSelectionState> selectionState;
        QPointer<DockScrollRouter> scrollRouter;  // the profile button pages through it
        QString activeProfileId;
        std::function<qsizetype(const QString& id)> keyboardIndex;  // 0 for an id it lacks
        std::optional<HandoffActivity> handoff;
        // An update waits to be installed: the profile button shows the status's dot.
        bool updateAvailable = false;
        QPointer<DockUpdateStatus> updateStatus;
        // What the folder, file, link and group tiles are built with besides.
        QPointer<DockExpansionController> expansionController;
        QPointer<PreviewService> varoMintService;
        DockConfiguration dockConfig;
        std::shared_ptr<MediaServiceProtocol> mediaService;
        std::shared_ptr<AudioDeviceServiceProtocol> audioService;
        std::shared_ptr<WeatherClient> weatherService;
        std::function<QString()> currentProfileId;
        // The group an in-dock drag would drop into.
        std::optional<QString> pendingGroupDropTargetID;
        // Keyboard navigation's view of the tiles: the display they are on, by its stable
        // identifier, and the handle that scrolls the focused one to the row's centre.
        std::optional<QString> panelScreen;
        KeyboardNavScrollProxy* scrollProxy = nullptr;
        // The dock background's frame in the window.
        QPointer<DockFrameStore> dockFrameStore;
    };

    explicit DockSectionTiles(Services services);
    ~DockSectionTiles() override;

    const DockIconEnvironment& environment() const { return services_.environment; }
    void setEvaluation(Evaluation evaluation) { evaluation_ = std::move(evaluation); }

    QWidget* createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) override;
    bool updateTile(QWidget* tile, const DockRowSlot& slot, const DockRowPlan& plan) override;
    void setEnteringOpacity(QWidget* tile, double opacity) override;
    // The icon places the shown folder slots want, by slot id, where more than one.
    QHash<QString, int> slotSpans() const;

private:
    QWidget* makeTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent);
    DockTileFields::Context context(const DockRowPlan& plan) const;
    // A pinned folder, file or link tile's fields, from the one table of tile fields.
    std::optional<PinnedItemTileFields> pinnedItemFields(const DockIconModel::ItemTile& item, const DockRowSlot& slot,
                                                         const DockRowPlan& plan) const;
    DockIcon* pinnedItemTile(const DockIconModel::ItemTile& item, const DockRowSlot& slot, const DockRowPlan& plan,
                             QWidget* parent) const;
    std::optional<AppStateIconFields> appFields(const DockAppState& state, const DockRowSlot& slot,
                                                const DockRowPlan& plan) const;
    QWidget* standIn(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) const;
    // The trash's tile takes dropped files and tray items through this.
    TrashDropTarget trashDropTarget() const;
    // A widget stack's tile, in its magnification container while the dock magnifies; null
    // when the stack is hidden.
    QWidget* widgetStackTile(const WidgetStackConfig& stack, const DockRowSlot& slot, const DockRowPlan& plan,
                             QWidget* parent);
    std::optional<WidgetStackTileFields> widgetStackFields(const WidgetStackConfig& stack, const DockRowSlot& slot,
                                                           const DockRowPlan& plan) const;
    bool updateWidgetStack(WidgetStackView& view, QWidget* shown, const DockRowSlot& slot, const DockRowPlan& plan);
    // A group tile's fields, from the one table of tile fields; none for an index out of range.
    DockHandoffIcon::Dock handoffDock(const DockRowPlan& plan) const;
    // What a minimized window's tile takes from the dock, and the key of what it was drawn for.
    OrphanedWindowIconView::Dock orphanedWindowDock(const DockRowSlot& slot, const DockRowPlan& plan) const;
    QString orphanedWindowBuiltFor(const DockRowPlan& plan, const OrphanedWindowState& window) const;
    std::optional<AppGroupIcon::Fields> groupFields(const DockIconModel::AppGroupTile& group, const DockRowSlot& slot,
                                                    const DockRowPlan& plan) const;
    QWidget* groupTile(const DockIconModel::AppGroupTile& group, const DockRowSlot& slot, const DockRowPlan& plan,
                       QWidget* parent) const;
    bool expandsInline(const DockIconModel::ItemTile& item) const;
    QWidget* inlineSlot(DockIcon& tile, QWidget& shown, const DockRowSlot& slot, QWidget* parent) const;
    bool updateInlineSlot(PinnedItemTileContent& host, const DockRowSlot& slot, const DockRowPlan& plan);
    qsizetype keyboardIndex(const QString& id) const;
    void decorate(QWidget* tile, const QString& iconId, const DockRowSlot& slot, const DockRowPlan& plan) const;

    Services services_;
    Evaluation evaluation_;
    // The page each widget stack of this dock shows; paging never writes the stack library.
    std::unique_ptr<WidgetPagingStore> paging_;
    // By slot id: the places and the slot that reported them.
    using Spans = QHash<QString, std::pair<int, const void*>>;
    std::shared_ptr<Spans> spans_ = std::make_shared<Spans>();
};

}  // namespace varomint
