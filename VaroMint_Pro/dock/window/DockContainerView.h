#pragma once

#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dock/window/DockHitRegion.h"
#include "VaroMint_Pro/dock/window/DockSettingsChange.h"
#include "VaroMint_Pro/dock/window/TooltipGate.h"
#include "VaroMint_Pro/dock/window/services/DockScrollRouter.h"
#include "VaroMint_Pro/dock/window/services/DockSelectionState.h"
#include "VaroMint_Pro/dock/window/services/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/settings/DockSettings.h"

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/input/NSEventData.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockView;
class TooltipOverlay;
class WindowMouseTracker;

// The root view of one dock window: it owns the display's dock state (the settings snapshot,
// the magnification coordinator, scroll router, selection, frame registry), places the dock
// view on its edge, reports the dock's frames, sets the window's hit region and keeps the
// snapshot current. Main thread.
class DockContainerView : public QWidget {
    Q_OBJECT

public:
    using DockViewFactory = std::function<DockView*(QWidget* parent)>;
    // Builds the dock's background layer behind the content; the choice and its inputs come
    // from the snapshot and the display's profile.
    using BackgroundFactory = std::function<QWidget*(const DockSettings& settings, QWidget* parent)>;

    // Without a factory the container shows a placeholder row.
    DockContainerView(DockContainerServices services, DockSettings initialSettings, DockViewFactory dockView = {},
                      BackgroundFactory background = {}, QWidget* parent = nullptr);
    ~DockContainerView() override;

    const DockContainerServices& services() const { return services_; }
    const DockSettings& dockSettings() const { return dockSettings_; }
    DockPosition dockEdge() const;
    MagnificationCoordinator& magnificationCoordinator() { return magnification_; }
    DockScrollRouter& scrollRouter() { return scrollRouter_; }
    DockSelectionState& dockSelectionState() { return selection_; }
    DockFrameRegistry& frameRegistry() { return frameRegistry_; }
    DockView* dockView() const { return dockView_; }
    TooltipOverlay* tooltipOverlay() const { return tooltipOverlay_; }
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
    void publishDockFrames();
    void updateHitRect();
    bool isPointerOverDock() const;
    void bindHostWindow(QWidget* window);

    // Auto-hide, until the auto-hide state is wired in: whether auto-hide applies now, and
    // whether the dock is meant to be off screen.
    bool autoHideApplies() const;
    bool suppressesHover() const;
    bool isAutoHideVisible() const { return autoHideVisible_; }
    void setAutoHideVisible(bool visible);
    void setAutoHideSlideGate(bool gated) { autoHideSlideGate_ = gated; }
    // Full screen, until the full-screen phase is wired in.
    void setFullscreenState(bool onThisDisplay, bool revealed, bool contentHidden);
    // The dock content's frame as the frame store keeps it (window space).
    const QRectF& storedDockFrame() const { return storedDockFrame_; }

    TooltipGate makeTooltipGate(const std::optional<TooltipData>& tooltip) const;

    // Lifecycle and settings.
    void appear();
    void tearDownContainer();
    // One element of the settings stream: the snapshot read anew.
    void receiveSettings(const DockSettings& next);
    void applyMagnificationSettings();
    bool needsDragMonitor() const;
    bool isDragMonitorInstalled() const { return dragMonitor_.has_value(); }
    bool isDragActive() const { return isDragActive_; }
    bool isDropTargeted() const { return isDropTargeted_; }
    void setDropTargeted(bool targeted) { isDropTargeted_ = targeted; }
    void handleDragMonitorEvent(const platform::NSEventData& event);
    void handleShortcutsEnabledChange(bool enabled);
    void handleProfileChanged();

signals:
    // The snapshot changed in a field the dock window's depth or edge is made of: the window
    // must be resized now.
    void thicknessSettingsChanged();
    void dockSettingsChanged(varomint::DockSettingsChange change);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowMouseTracker* tracker() const;
    void handleHostWindowChange(QWidget* previous);
    // A popover, a drag out of the file tray or another interaction ended.
    void handleInteractionEnded();
    void attachMouseTracker();
    void detachMouseTracker(QWidget* window);
    void installDragMonitor();
    void removeDragMonitor();
    void refreshDragMonitor();
    void relayout();
    void refreshDockView();
    void refreshTooltip();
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
    QPointer<QWidget> hostWindow_;
    QRectF liveIconsFrame_;
    double effectiveIconSize_ = 0;
    bool hoverState_ = false;
    bool isDropTargeted_ = false;
    bool isDragActive_ = false;
    std::optional<platform::Subscription> dragMonitor_;
    platform::TaskHandle<void> settingsObservation_;
    std::optional<TooltipData> tooltip_;

    // Auto-hide and full-screen state and the frame store, until their types are wired in.
    bool autoHideVisible_ = true;
    bool autoHideSlideGate_ = false;
    bool isFullscreenOnThisDisplay_ = false;
    bool fullscreenRevealed_ = false;
    bool fullscreenContentHidden_ = false;
    QRectF storedDockFrame_;
    QRectF latestDockFrame_;

    QWidget* background_ = nullptr;    // child
    DockView* dockView_ = nullptr;     // child
    TooltipOverlay* tooltipOverlay_ = nullptr;  // child
    QRectF lastGeometryReport_;
};

}  // namespace varomint
