#pragma once

#include "VaroMint_Pro/dock/interaction/DropReceiverExclusion.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionStore.h"
#include "VaroMint_Pro/dock/view/lists/DockIconListStore.h"
#include "VaroMint_Pro/dock/view/root/AppTileUnits.h"
#include "VaroMint_Pro/dock/view/root/DockViewRules.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/view/DockView.h"
#include "VaroMint_Pro/dock/view/DockViewInputs.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QPointer>
#include <QUuid>

#include <memory>
#include <optional>

namespace platform {
class Platform;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class DirectoryMonitor;
class FooterZoneExpansionView;
class FooterZoneScrollController;
struct FooterZoneInputs;

class DockDropActivity;
class DockIconSources;
class DockItemIconMemo;
class DockProfileEditor;
class DockProfileManager;
class WidgetMarketplace;
class DockSectionTiles;
class DragToAppDropReceiver;
class ProfileEditDropAreaHooks;
class IconGestureActionPerformer;
class ProfileEditTileFactory;
class DockRowMagnificationGeometry;
class ActionButtonActionRunner;
class ControlPanelDrawerPresenter;
class DockRowNavScrollProxy;
class DockRowView;
class DockScrollWheelTracker;
class DockSlotRegistry;
class HandoffItemsObserver;
class MagnificationCoordinator;
class OrphanedWindowsObserver;
class TrackedAppsObserver;
class UngroupedWindowsObserver;
class ActiveWindowHider;
class FileThumbnailCache;
class MenuBarCommands;
class NowPlayingPinState;
class VolumeController;
class PinchGestureMonitor;
class ScreenFunctionsState;
class WindowCycler;

// The content of one display's dock: its four icon lists, kept current from the facade, the
// display's profile and the settings; the row they make; and the display's registration with
// keyboard navigation, whose requests it carries out. Its state outlives the container's new
// inputs. [main]
class DockRootView : public DockView {
    Q_OBJECT

public:
    // What every display's dock shares: clicks cycle windows by one memory, one pinch monitor
    // watches the trackpad, and one hider keeps the windows its shortcut stashed.
    struct ProgramUnits {
        std::shared_ptr<WindowCycler> windowCycler;
        PinchGestureMonitor* pinchMonitor = nullptr;
        QPointer<ActiveWindowHider> activeWindowHider;
        // The dock's settings buttons open the settings window through it.
        std::function<void()> openSettingsWindow;
        // Which widgets of a stack the dock can show.
        DisplayableWidgetsQuery displayableWidgets;
        // The application tiles read menu bars ahead and offer their commands through it.
        MenuBarCommands* menuBar = nullptr;
        // The now-playing cards of the widget stacks pin through it; without it they offer no pin.
        NowPlayingPinState* nowPlayingPins = nullptr;
        // The output volume the widget stacks and the drawer show; without it they show none.
        VolumeController* volume = nullptr;
        // The thumbnails the file tray's tiles show; without it they show their icons only.
        FileThumbnailCache* fileThumbnails = nullptr;
        // Where the folder and group views keep the icons they draw; without it each view draws its own.
        DockItemIconMemo* iconMemo = nullptr;
    };

    // Without a shared window cycler the view keeps one of its own. `screenMemory` is the screen
    // functions' memory every dock shares; it outlives the view.
    DockRootView(quellarix::Quellarix& facade, platform::Platform& platform, ScreenFunctionsState& screenMemory,
                 DockProfileManager& profiles, WidgetMarketplace& marketplace, ProgramUnits units,
                 QWidget* parent = nullptr);
    DockRootView(quellarix::Quellarix& facade, platform::Platform& platform, ScreenFunctionsState& screenMemory,
                 DockProfileManager& profiles, WidgetMarketplace& marketplace, QWidget* parent = nullptr);
    ~DockRootView() override;

    void setInputs(const DockViewInputs& inputs) override;
    QSize sizeHint() const override;

    const DockViewInputs& inputs() const { return inputs_; }
    // This evaluation's rules, from the inputs and the lists as they are now.
    DockViewRules rules() const;
    DockIconResolutionInputs resolutionInputs() const;
    const DockIconListStore& iconLists() const { return *store_; }
    void refresh(DockIconRefreshOptions options, std::function<void()> completion = {});
    const std::optional<bool>& runningAppsVisible() const { return runningAppsVisible_; }
    DockRowView* row() const { return row_; }
    QMargins drawingOverflow() const override { return overflow_; }
    void retire() override;
    DockProfileEditor* profileEditor() const { return editor_; }
    // The second tier, on the screen-edge side of the row; none before the first inputs.
    FooterZoneExpansionView* footerZone() const { return footer_; }
    FooterZoneScrollController* footerPageController() const { return footerPages_; }

    // Keyboard navigation.
    const QUuid& navRegistrationGeneration() const { return navGeneration_; }
    void registerKeyboardNavigation();
    void activateNavigableIcon(int index);
    void activateWindowFromKeyboard(qint64 id);
    void performWindowActionFromKeyboard(PreviewAction action, qint64 id);
    // Opens the control-panel drawer at the profile button, or closes it when it shows; a
    // drawer opened so stays until the pointer has once reached it or the button.
    void openControlPanelDrawer();
    // The drawer as this display's dock opens it now.
    ControlPanelDrawerPresenter controlPanelDrawer() const;

    // Drags over the dock.
    void setDropTargeted(bool targeted);
    void setAnyChildZoneTargeted(bool targeted);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString profileId() const;
    void appear();
    void disappear();
    // With `animation` the row moves to its new plan on that spring.
    // Tells the container a new effective icon size.
    void reportIconSize(const DockViewRules& now);
    void rebuildRow(std::optional<SpringCurve> animation = std::nullopt);
    bool profileButtonIsCompact() const;
    // Tells the keyboard navigation a new count of stops.
    void followNavigableCount();
    // Places the row and the footer zone and sizes the view around them; the row's tiles may
    // be new, so their tooltips are followed.
    void placeRow();
    // The same for a row whose tiles stay (magnification spreading or settling them).
    void placeRowFrame();
    void layOutRow(bool tilesMayBeNew);
    void createFooter();
    FooterZoneInputs footerInputs() const;
    void configurationChanged();
    void resolutionInputsChanged(const DockIconResolutionInputs& next);
    void runningSwitchChanged(bool shown);
    void updateObservers();
    void createObservers();
    // Scrolls across the dock edge go through the window's router to the second tier.
    void installScrollTracker();
    void createRow();
    void updateEditor();
    AppTileUnits::Services appTileServices() const;
    void pinnedDragChanged();
    // Files dragged over the row go to the application tile under them while drops are meant
    // for applications.
    void updateDragToApp();
    // The row's zones of views that take drags themselves, as the pinned drop area's receivers
    // place them.
    DropReceiverExclusion rowDropExclusion();
    // The tooltip the first tile in the row asks for, reported when it changes.
    void followTooltips();
    void refreshTooltip();
    DockNavController::ScreenNavData screenNavData();

    quellarix::Quellarix& facade_;
    platform::Platform& platform_;
    ScreenFunctionsState& screenMemory_;
    DockProfileManager& profiles_;
    WidgetMarketplace& marketplace_;  // the plug-ins the widget stacks show
    // Shared by the application tiles, which hold it weakly.
    std::shared_ptr<WindowCycler> cycler_;
    ProgramUnits units_;
    // The drawer's quick action buttons run through it.
    std::shared_ptr<const ActionButtonActionRunner> actionRunner_;
    DockViewInputs inputs_;
    bool hasInputs_ = false;
    bool appeared_ = false;
    bool retired_ = false;
    // A folder slot's new number of icon places waits for the next turn of the main queue.
    bool spansRebuildPending_ = false;
    std::unique_ptr<DockIconSources> sources_;
    std::unique_ptr<DockSlotRegistry> slotRegistry_;
    std::unique_ptr<DockIconListStore> store_;
    std::unique_ptr<DockDropActivity> dropActivity_;
    std::optional<bool> runningAppsVisible_;
    const QUuid navGeneration_ = QUuid::createUuid();
    QString registeredScreen_;
    // The container's, which may go before its children: asked only while they exist.
    QPointer<MagnificationCoordinator> magnification_;
    QPointer<DockNavController> nav_;

    // The values the change reactions compare with.
    std::optional<double> lastIconSize_;
    std::optional<bool> lastRunningSwitch_;
    std::optional<bool> lastRunningShown_;
    std::optional<int> lastNavigableCount_;
    std::optional<DockConfiguration> lastConfig_;
    std::optional<DockIconResolutionInputs> lastResolutionInputs_;
    std::optional<bool> lastEnableHandoff_;
    QStringList lastPinnedIds_;
    std::optional<TooltipData> tooltip_;

    TrackedAppsObserver* trackedApps_ = nullptr;         // child
    OrphanedWindowsObserver* orphanedWindows_ = nullptr;  // child
    UngroupedWindowsObserver* ungroupedWindows_ = nullptr;  // child
    HandoffItemsObserver* handoffItems_ = nullptr;        // child
    std::unique_ptr<IconGestureActionPerformer> gestureActions_;
    // The pinned folder tiles' shared watches.
    std::unique_ptr<DirectoryMonitor> directoryMonitor_;
    // The widget stacks of the row register here; goes after the row, which is deleted first.
    DropReceiverExclusionStore rowDropExclusionStore_;
    std::unique_ptr<DockSectionTiles> tiles_;
    std::unique_ptr<ProfileEditTileFactory> editTiles_;
    DockProfileEditor* editor_ = nullptr;  // child
    QSize rowSize_;
    DockRowView* row_ = nullptr;                          // child
    std::unique_ptr<DockRowNavScrollProxy> navScroll_;   // brings the keyboard's focus into view
    QPointer<DragToAppDropReceiver> dragToApp_;           // child of the row's drop area
    QPointer<ProfileEditDropAreaHooks> dropAreaHooks_;    // child of the row's drop area
    QMargins overflow_;  // what the row draws beyond the dock's frame
    std::unique_ptr<DockRowMagnificationGeometry> rowMagnification_;  // tells the coordinator where the row lies
    DockScrollWheelTracker* scrollTracker_ = nullptr;  // child
    FooterZoneScrollController* footerPages_ = nullptr;  // child
    FooterZoneExpansionView* footer_ = nullptr;  // child
    bool footerZoneTargeted_ = false;  // one of the footer zone's drop targets is
};

}  // namespace varomint
