#pragma once

#include "VaroMint_Pro/dock/model/DockPosition.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class MagnificationCoordinator;

// The content view of a dock window (top-left origin, y down): the region in which the window
// takes the pointer, the near-invisible edge guard behind the dock, and the hover reports.
// The window makes `inputRegion` its input region. Main thread.
class WindowMouseTracker : public QWidget {
    Q_OBJECT

public:
    explicit WindowMouseTracker(QWidget* parent = nullptr);

    // Set by the dock container.
    QRectF edgeGuardRect;
    QRectF baseHitRect;
    QRectF dockContentRect;
    DockPosition dockPosition = DockPosition::bottom;
    bool remapEdgeClicks = false;
    bool restrictsHitTestToRect = false;
    double magnificationOverflow = 0;
    bool hoverLatched = false;
    std::function<void(bool)> onHoverChange;

    const QRectF& hitRect() const { return hitRect_; }
    MagnificationCoordinator* coordinator() const;
    void setCoordinator(MagnificationCoordinator* coordinator);
    // The pointer-taking part of the window: the hit rectangle while hit testing is restricted
    // to it, else the whole view.
    QRect inputRegion() const;

    // The press location on the unmagnified layout while magnification is active.
    std::optional<QPointF> remappedPressLocation(const QPointF& point) const;
    void refreshHitRect();
    void refreshEdgeGuard();
    void bindCoordinator(MagnificationCoordinator* coordinator);
    // Reports the pointer again where it rests, as after a reveal.
    void reseed();

signals:
    // The window must re-read `inputRegion`.
    void inputRegionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF trackingRect() const;
    void reportHover(bool inside);

    QRectF hitRect_;
    QRectF shownEdgeGuard_;
    QPointer<MagnificationCoordinator> coordinator_;
    bool hovering_ = false;
};

}  // namespace varomint
