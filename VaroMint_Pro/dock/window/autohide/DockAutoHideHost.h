#pragma once

#include "VaroMint_Pro/settings/DisplayKey.h"
#include "Platform/core/Types.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimation.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

namespace varomint {

class DockEdgeSensor;
struct DockSettings;

// What the auto-hide rules and the full-screen phase of one dock window need of their container:
// its readings of the settings, the shared monitors and controllers, and the few actions they
// take on the window and its services. Main thread only; every reading is taken afresh.
class DockAutoHideHost {
public:
    virtual ~DockAutoHideHost() = default;

    // Settings and display.
    virtual const DockSettings& dockSettings() const = 0;
    virtual double animationSpeed() const = 0;  // "globalAnimationSpeed"
    virtual QString screenIdentifier() const = 0;
    virtual DisplayKey displayKey() const = 0;  // the per-display settings' key of the display
    // The display's full frame and the pointer, in screen space (bottom-left origin).
    virtual QRectF screenFrame() const = 0;
    virtual QPointF pointerLocation() const = 0;

    // Monitors (values only).
    virtual bool intellihideOverlaps() const = 0;  // overlapByScreen[screenIdentifier], false when missing
    virtual bool isFullscreenOnThisDisplay() const = 0;
    // The pointer over the dock's grown frame (placement geometry); empty while the frame store has
    // no frame or the window has no mouse tracker (the last hover report stands in).
    virtual std::optional<bool> isPointerOverDockFrame() const = 0;

    // Keyboard navigation, shared by every display.
    virtual bool isDockManuallyHidden() const = 0;
    virtual bool isNavigationActive() const = 0;
    virtual bool hasNavigationFocus() const = 0;
    virtual bool isActiveNavigationScreen() const = 0;
    virtual void deactivateNavigation() = 0;
    virtual void setDockHovered(bool hovered) = 0;

    // Expansion, scrolling, file tray, selection, shared panel.
    virtual bool hasOpenPopovers() const = 0;
    virtual bool isExpansionGestureActive() const = 0;
    virtual std::optional<platform::Duration> lastExpansionActivation() const = 0;  // uptime
    virtual void resetExpansion() = 0;
    virtual void expandFocusingFileTray() = 0;
    virtual bool hasScrollOverlayHandler() const = 0;  // overlay or selective overlay
    virtual bool isDraggingFromFileTray() const = 0;
    virtual void resetFileTraySelection() = 0;
    virtual void clearDockSelection() = 0;
    virtual void hidePanelWithoutAnimation() = 0;

    // Magnification pause of the auto-hide slide.
    virtual void beginAutoHideSlidePause() = 0;
    virtual void resumeAutoHideSlidePause() = 0;
    virtual void scheduleRevealSeed(double seconds) = 0;
    virtual bool isMagnificationActive() const = 0;

    // Frames and hit region of the window.
    virtual void publishDockFrames() = 0;
    // Zero this display's dock screen frame and dock background frame.
    virtual void clearPublishedDockFrames() = 0;
    virtual void updateHitRect() = 0;
    virtual std::optional<QRectF> registeredDockFrame() const = 0;  // "dockFrame" in the registry

    // Global drag monitor (installs only when none is installed).
    virtual bool needsDragMonitor() const = 0;
    virtual void installDragMonitor() = 0;
    virtual void removeDragMonitor() = 0;

    virtual void hapticIfFull() = 0;

    // The full-screen presentation: the content view's alpha at once, false without a content
    // view; the parked slide, animated or jumping; the edge sensor over a screen strip.
    virtual bool setContentViewHidden(bool hidden) = 0;
    virtual void setRevealSlideHidden(bool hidden, std::optional<AutoHideSlideAnimation> animation) = 0;
    virtual std::unique_ptr<DockEdgeSensor> makeEdgeSensor(const QRectF& screenStrip) = 0;
};

}  // namespace varomint
