#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include "Platform/core/Subscription.h"
#include "Platform/exec/WorkItem.h"

#include <functional>
#include <optional>

class QWindow;

namespace quellarix {
class Quellarix;
}

namespace varomint {

class MagnificationCoordinator;

// The content view of a dock window (top-left origin, y down): the region in which the window
// takes the pointer, the near-invisible edge guard behind the dock, and the hover reports.
// The window makes `inputRegion` its input region. Main thread.
class WindowMouseTracker : public QWidget {
    Q_OBJECT

public:
    // Space changes are followed through `facade` when there is one; it outlives the tracker.
    explicit WindowMouseTracker(QWidget* parent = nullptr, quellarix::Quellarix* facade = nullptr);
    ~WindowMouseTracker() override;

    // Set by the dock container.
    QRectF edgeGuardRect;
    QRectF baseHitRect;
    QRectF dockContentRect;
    DockPosition dockPosition = DockPosition::bottom;
    bool remapEdgeClicks = false;
    bool restrictsHitTestToRect = false;
    double magnificationOverflow = 0;
    bool hoverLatched = false;
    // Icons are displayed magnified; written by the coordinator's frames.
    bool magnificationActive = false;
    std::function<void(bool)> onHoverChange;
    // Whether the shared panel shows something; a leave with the pointer still over the dock
    // counts only then (it went into the panel).
    std::function<bool()> isPanelShown;
    // Whether the window takes the pointer at a point of this view; unset: wherever it lies.
    std::function<bool(QPointF)> takesPointerAt;
    // While the dock is hidden: where the pointer still reveals it, and what to tell when the
    // pointer enters (true) or leaves that zone.
    QRectF revealZone;
    // Whether a drag may reach the zone (a drag finds the window under it by what it shows).
    bool revealZoneTakesDrops = false;
    std::function<void(bool)> onRevealZoneChange;

    const QRectF& hitRect() const { return hitRect_; }
    MagnificationCoordinator* coordinator() const;
    void setCoordinator(MagnificationCoordinator* coordinator);
    // The pointer-taking part of the window: the hit rectangle while hit testing is restricted
    // to it, else the whole view; with no hit rectangle (a hidden dock) only the reveal zone, so
    // that an invisible dock never takes the clicks meant for what lies under it.
    QRect inputRegion() const;

    // The press location on the unmagnified layout while magnification is active.
    std::optional<QPointF> remappedPressLocation(const QPointF& point) const;
    void refreshHitRect();
    void refreshEdgeGuard();
    // Whether the strip is drawn. A translucent window on X11 takes the pointer by its input
    // region alone, whatever its pixels: there the strip's drawing would only cost every frame
    // that repaints the dock.
    void setDrawsEdgeGuard(bool draws);
    bool drawsEdgeGuard() const { return drawsEdgeGuard_; }
    // Makes `coordinator` this tracker's and this tracker the coordinator's, unlinking a former one.
    void bindCoordinator(MagnificationCoordinator* coordinator);
    // The system pointer in this view's coordinates; none outside a window.
    std::optional<QPointF> currentPointerLocation() const;
    // `hitRect`, or the bounds while it is empty.
    QRectF testRect() const { return trackingRect(); }
    // Sends the current pointer to the coordinator's pointer input.
    void feedCurrentPointer(bool recordOnly);
    // Reports the pointer again where it rests, as after a reveal.
    void reseed() { feedCurrentPointer(false); }
    // The pointer was found outside: the coordinator is told and the latch cleared.
    void endHover();
    // Re-checks the real pointer: notes it when inside, ends hover when outside. Never latches.
    void reconcileHover();
    // After a desktop-space change: at once and once more when the switch has settled.
    void handleSpaceChange();
    // Sets the reveal zone; the window re-reads its input region when it changed.
    void setRevealZone(const QRectF& zone, bool takesDrops = false);
    // What the dock draws opaque while nothing behind the window shows through: the outline of
    // its background, in window coordinates; empty while the dock is hidden. Built by the source
    // when read and stale: one frame moves many tiles, and each move marks it stale.
    const QPainterPath& opaqueOutline() const;
    void setOpaqueOutlineSource(std::function<QPainterPath()> source);
    // Marks the outline stale; the window hears of it once per pass of the event loop, before it
    // waits (no wake of its own). Nothing is built until read: a window cut to its drawing, or
    // translucent, never reads it.
    void invalidateOpaqueOutline();

signals:
    // The window must re-read `inputRegion`.
    void inputRegionChanged();
    // The outline may have changed since the last time.
    void opaqueOutlineChanged();


protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF trackingRect() const;
    // After a leave: ends hover unless the pointer is still over the dock.
    void handlePointerGone();
    void reportHover(bool inside);
    void reportRevealZone(bool inside);

    QRectF hitRect_;
    void announceOpaqueOutline();

    std::function<QPainterPath()> outlineSource_;
    mutable QPainterPath opaqueOutline_;
    mutable bool outlineStale_ = false;
    // Until the announcement is made, as the main queue is about to wait.
    platform::Subscription outlineAnnouncement_;
    QRectF shownEdgeGuard_;
    bool drawsEdgeGuard_ = true;
    QPointer<MagnificationCoordinator> coordinator_;
    platform::WorkItem spaceSettleReconcile_;
    platform::WorkItem leaveRecheck_;
    quellarix::Quellarix* const facade_;
    QMetaObject::Connection spaceChanges_;
    // The window's own pointer moves: a view without mouse tracking under the pointer keeps
    // them from reaching this one.
    QPointer<QWindow> shownWindow_;
    bool hovering_ = false;
    bool inRevealZone_ = false;
};

}  // namespace varomint
