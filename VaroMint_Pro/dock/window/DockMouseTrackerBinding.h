#pragma once

#include "VaroMint_Pro/dock/window/DockHitRegion.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPainterPath>

#include <functional>

class QWidget;

namespace varomint {

class MagnificationCoordinator;
class WindowMouseTracker;

// Binds one dock to its window's mouse tracker: the tracker drives the dock's magnification and
// reports hover and the reveal zone to it, and takes the dock's hit region, each part refreshed
// only when it changed. Main thread.
class DockMouseTrackerBinding {
public:
    struct Hooks {
        std::function<void(bool hovering)> hoverChanged;
        std::function<void(bool inZone)> revealZoneChanged;
        std::function<bool()> isPanelShown;
        // The outline a window without translucency is cut to, in the tracker's space.
        std::function<QPainterPath(const WindowMouseTracker& tracker)> opaqueOutline;
    };

    DockMouseTrackerBinding(MagnificationCoordinator& magnification, Hooks hooks);

    // The window itself or its direct child; none without a window or a tracker.
    static WindowMouseTracker* trackerOf(QWidget* window);

    void attach(QWidget* window) const;
    // Leaves the tracker of `window` bound to nothing of this dock.
    void detach(QWidget* window) const;

    static void writeHitRegion(WindowMouseTracker& tracker, const DockHitRegion& region, DockPosition edge);

private:
    MagnificationCoordinator& magnification_;
    Hooks hooks_;
};

}  // namespace varomint
