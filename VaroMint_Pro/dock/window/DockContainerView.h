#pragma once

#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dock/window/DockDragMonitor.h"
#include "VaroMint_Pro/dock/window/DockFramePublisher.h"
#include "VaroMint_Pro/dock/window/DockMouseTrackerBinding.h"
#include "VaroMint_Pro/dock/window/DockNavigationLink.h"
#include "VaroMint_Pro/dock/window/DockSettingsChange.h"
#include "VaroMint_Pro/dock/window/FileTrayLink.h"
#include "VaroMint_Pro/dock/window/IntellihideScreenLink.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dock/window/TooltipGate.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideOverlay.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlide.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideModifier.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideState.h"
#include "VaroMint_Pro/dock/window/autohide/DockEdgeDropStrips.h"
#include "VaroMint_Pro/dock/window/autohide/DockAutoHideHost.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class AutoHideController;
class DockAppearTransitionModifier;
class DockView;
class ProfileChangeObserver;
class FullscreenDockPhaseController;
class FullscreenPresenceReader;
class MissionControlPresenceReader;
class TooltipOverlay;
class UpdateOverlayModifier;
class WindowMouseTracker;

// The root view of one dock window: it owns the display's dock state (the settings snapshot,
// the magnification coordinator, scroll router, selection, frame registry), places the dock
// view on its edge and keeps the snapshot current; it wires the parts that report the dock's
// frames, bind the window's mouse tracker, slide the dock away and watch drags. Main thread.
class DockContainerView : public QWidget, public DockAutoHideHost {
    Q_OBJECT

public:
    using DockViewFactory = std::function<DockView*(QWidget* parent)>;
    // Builds the dock's background layer behind the content; the choice and its inputs come
    // from the snapshot and the display's profile.
    using BackgroundFactory = std::function<QWidget*(const DockSettings& settings, QWidget* parent)>;

    // Without a dock view factory the container shows a placeholder row; without a background
    // factory it draws the elastic or the taskbar background.
    DockContainerView(DockContainerServices services, DockSettings initialSettings, DockViewFactory dockView = {},
                      BackgroundFactory background = {}, QWidget* parent = nullptr);
    ~DockContainerView() override;

    const DockContainerServices& services() const { return services_; }
    const DockSettings& dockSettings() const override { return dockSettings_; }
    DockPosition dockEdge() const;
    MagnificationCoordinator& magnificationCoordinator() { return magnification_; }
    DockScrollRouter& scrollRouter() { return scrollRouter_; }
    DockSelectionState& dockSelectionState() { return selection_; }
    DockFrameRegistry& frameRegistry() { return frameRegistry_; }
    DockView* dockView() const { return dockView_; }
    TooltipOverlay* tooltipOverlay() const { return tooltipOverlay_; }
    const DockAppearTransitionModifier& appearTransition() const { return *appearTransition_; }
    // None without an update status.
    const UpdateOverlayModifier* updateOverlay() const { return updateOverlay_; }
    QWidget* hostWindow() const { return hostWindow_; }

    DockMagnificationConfig magnificationConfig() const;
    bool showsFileTrayDropActivation() const;
    double effectiveIconSize() const { return effectiveIconSize_; }
    void setEffectiveIconSize(double size);

    // Placement and frames.
    double availableRowLength() const;
    double effectivePinOffset() const;
    Qt::Alignment contentAlignment() const;
    QRectF dockStripFrame() const;
    void liveIconsFrameChanged(const QRectF& rect);
    void handleDockGeometry(const QRectF& rect);
    void reloadDockFrame();
    void publishDockFrames() override;
    void updateHitRect() override;
    bool isPointerOverDock() const;
    void bindHostWindow(QWidget* window);

    // Auto-hide and the full-screen phase.
    AutoHideState& autoHideState() { return autoHideState_; }
    AutoHideController& autoHide() { return *autoHide_; }
    FullscreenDockPhaseController& fullscreenPhase() { return *fullscreen_; }
    DockFrameStore& dockFrameStore() { return frameStore_; }
    bool autoHideApplies() const;
    bool suppressesHover() const;
    // The presence readers' bindings (also for a container without a presence monitor).
    void setFullscreenOnThisDisplay(bool fullscreen);
    void setMissionControlActive(bool active);
    // The intellihide overlap of this display changed.
    void intellihideOverlapChanged();
    // How far the dock content is slid off its place now (window space).
    QPointF slideOffset() const { return slide_.offset(); }

    TooltipGate makeTooltipGate(const std::optional<TooltipData>& tooltip) const;

    // Lifecycle and settings.
    void appear();
    void tearDownContainer();
    // One element of the settings stream: the snapshot read anew.
    void receiveSettings(const DockSettings& next);
    void applyMagnificationSettings();
    bool needsDragMonitor() const override;
    void installDragMonitor() override;
    void removeDragMonitor() override;
    DockDragMonitor& dragMonitor() { return dragMonitor_; }
    void handleShortcutsEnabledChange(bool enabled);
    void handleProfileChanged();

signals:
    void dockSettingsChanged(varomint::DockSettingsChange change);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowMouseTracker* tracker() const;
    // The middle of the dock's edge, which the first appearance scales about.
    QPointF appearAnchor() const;
    void handleHostWindowChange(QWidget* previous);
    // A popover, a drag out of the file tray or another interaction ended.
    void handleInteractionEnded();
    // What the window's tracker tells this container, safe to run after it went.
    DockMouseTrackerBinding::Hooks trackerHooks();
    void updatePresenceReaders();
    void updateRevealZone(WindowMouseTracker& tracker);
    void autoHideDragHoverChanged(bool targeted);
    void dropTargetedChanged(bool targeted);
    void slideTo(bool animated);
    AutoHideSlideModifier::Inputs slideInputs() const;

    // The container as the auto-hide rules see it.
    double animationSpeed() const override;
    QString screenIdentifier() const override { return services_.screenIdentifier; }
    DisplayKey displayKey() const override { return services_.displayKey; }
    QRectF screenFrame() const override { return services_.screen.frame; }
    QPointF pointerLocation() const override;
    bool intellihideOverlaps() const override;
    bool isFullscreenOnThisDisplay() const override { return isFullscreenOnThisDisplay_; }
    std::optional<bool> isPointerOverDockFrame() const override;
    bool isDockManuallyHidden() const override;
    bool isNavigationActive() const override;
    bool hasNavigationFocus() const override;
    bool isActiveNavigationScreen() const override;
    void deactivateNavigation() override;
    void setDockHovered(bool hovered) override;
    bool hasOpenPopovers() const override;
    bool isExpansionGestureActive() const override;
    std::optional<platform::Duration> lastExpansionActivation() const override;
    void resetExpansion() override;
    void expandFocusingFileTray() override;
    bool hasScrollOverlayHandler() const override;
    bool isDraggingFromFileTray() const override;
    void resetFileTraySelection() override;
    void clearDockSelection() override;
    void hidePanelWithoutAnimation() override;
    void beginAutoHideSlidePause() override;
    void resumeAutoHideSlidePause() override;
    void scheduleRevealSeed(double seconds) override;
    bool isMagnificationActive() const override;
    void clearPublishedDockFrames() override;
    std::optional<QRectF> registeredDockFrame() const override;
    void hapticIfFull() override;
    bool setContentViewHidden(bool hidden) override;
    void setRevealSlideHidden(bool hidden, std::optional<AutoHideSlideAnimation> animation) override;
    std::unique_ptr<DockEdgeSensor> makeEdgeSensor(const QRectF& screenStrip) override;
    void relayout();
    // The background's outline, which a window without translucency is cut to: marked stale
    // here, built when the tracker reads it.
    void updateOpaqueOutline();
    QPainterPath opaqueOutline(const WindowMouseTracker& tracker) const;
    void refreshDockView();
    void refreshTooltip();
    DockProfile shownProfile() const;
    void handleProfilesChanged();
    QWidget* makeBackground();
    void rebuildBackground();
    bool fullscreenHidesDock() const;
    static platform::Task<void> observeDockSettings(QPointer<DockContainerView> self);

    const DockContainerServices services_;
    DockSettings dockSettings_;
    BackgroundFactory backgroundFactory_;
    MagnificationCoordinator magnification_;
    DockScrollRouter scrollRouter_;
    DockSelectionState selection_;
    DockFrameRegistry frameRegistry_;
    const DockMouseTrackerBinding trackerBinding_;
    QPointer<QWidget> hostWindow_;
    QRectF liveIconsFrame_;
    double effectiveIconSize_ = 0;
    DockDragMonitor dragMonitor_;
    const IntellihideScreenLink intellihide_;
    const DockFramePublisher framePublisher_;
    const DockNavigationLink navigation_;
    const FileTrayLink fileTray_;
    platform::TaskHandle<void> settingsObservation_;
    std::optional<TooltipData> tooltip_;
    ProfileChangeObserver* profileObserver_ = nullptr;  // child
    bool profileSwitched_ = false;  // set by the observer, taken by the next profiles change
    std::optional<AutoHideOverlay> autoHideOverlay_;

    AutoHideState autoHideState_;
    DockFrameStore frameStore_;
    AutoHideSlide slide_;
    std::unique_ptr<AutoHideController> autoHide_;
    std::unique_ptr<FullscreenDockPhaseController> fullscreen_;
    bool isFullscreenOnThisDisplay_ = false;
    bool tornDown_ = false;
    bool appeared_ = false;
    bool contentViewHidden_ = false;

    FullscreenPresenceReader* fullscreenReader_ = nullptr;         // child; none without a monitor
    MissionControlPresenceReader* missionControlReader_ = nullptr;  // child; none without a monitor
    QWidget* background_ = nullptr;    // child
    DockView* dockView_ = nullptr;     // child
    TooltipOverlay* tooltipOverlay_ = nullptr;  // child
    DockAppearTransitionModifier* appearTransition_ = nullptr;  // child
    // Reset before it goes, so what a strip tells as it goes finds none.
    std::unique_ptr<DockEdgeDropStrips> dropStrips_;
    UpdateOverlayModifier* updateOverlay_ = nullptr;  // child
    QRectF lastGeometryReport_;
};

}  // namespace varomint
