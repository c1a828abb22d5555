#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/FloatingWindowEventFilter.h"
#include "VaroMint_Pro/ui/TimingCurve.h"
#include "VaroMint_Pro/ui/TrailingPointerMove.h"

#include "Platform/core/Subscription.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <memory>

namespace quellarix {
class WindowOverlaySpace;
}

namespace varomint {

// The base of our own windows (the dock's, the panels', the previews'): a borderless floating
// window that joins the raised overlay space each time it is ordered front. It never becomes
// key or main unless a subclass says so. Frames are in screen coordinates.
//
// Its content may be translucent only while the window system shows translucency (a
// compositing manager runs); otherwise the window fills its rounded outline with the opaque
// surface colour under its content and is cut to that outline, followed as a compositing
// manager comes and goes. Main thread.
class FloatingWindow : public QWidget {
    Q_OBJECT

public:
    // What the window is filled with, and cut to, while nothing behind it can show through:
    // its frame as a continuous rounded rectangle, in one opaque colour.
    struct OpaqueSurface {
        double cornerRadius = 0;
        QColor color;
        bool operator==(const OpaqueSurface&) const = default;
    };

    explicit FloatingWindow(QWidget* parent = nullptr);
    ~FloatingWindow() override;

    // Whether the window shows translucency now; false: it is drawn opaque and cut to shape.
    bool isTranslucent() const { return translucent_; }
    const OpaqueSurface& opaqueSurface() const { return surface_; }
    void setOpaqueSurface(const OpaqueSurface& surface);

    virtual bool canBecomeKeyWindow() const { return false; }
    virtual bool canBecomeMainWindow() const { return false; }

    std::shared_ptr<quellarix::WindowOverlaySpace> overlaySpace() const { return overlaySpace_; }
    // Stores the space and, while the window is visible and numbered, adds the window to it.
    virtual void setOverlaySpace(std::shared_ptr<quellarix::WindowOverlaySpace> space);
    // A plain store, without joining.
    void storeOverlaySpace(std::shared_ptr<quellarix::WindowOverlaySpace> space) { overlaySpace_ = std::move(space); }
    // Adds the window to its space when it is visible and has a number.
    void joinOverlaySpace();

    QRectF frame() const;
    void setFrame(const QRectF& frame);
    // Order front regardless of activation, then join the overlay space.
    void orderFront();
    void orderOut();
    void orderBelow(QWidget* window);
    void makeKey();
    bool isOrderedIn() const;
    quint32 windowNumber();

    // Moves the frame to `target` over `duration` on `curve`; a duration of 0 sets it at once.
    // A running frame animation is replaced.
    void animateFrame(const QRectF& target, platform::Duration duration, TimingCurve curve);
    // Stops a running frame animation where it is.
    void cancelFrameAnimation();
    bool isAnimatingFrame() const;
    // The alpha value (window opacity), animated over `duration`.
    void animateAlpha(double alpha, platform::Duration duration);
    double alphaValue() const { return windowOpacity(); }

    // Whether a click on `view` acts at once, even while the application is inactive: always in
    // our floating windows and in windows they own, else `ownAnswer`.
    static bool acceptsFirstMouse(const QWidget* view, bool ownAnswer);

signals:
    void translucencyChanged(bool translucent);

protected:
    // Routes the window's pointer events through the filter before any view sees them.
    void enablePointerFilter();
    // The dock's pointer view filling the content, when there is one; read per event.
    virtual FloatingWindowEventFilter::Tracker* eventTracker() { return nullptr; }
    // The views that take middle and secondary clicks; none by default.
    virtual FloatingWindowEventFilter::ClickViews clickViews() { return {}; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // What the window is cut to while it is not translucent, in its own coordinates; empty
    // leaves it whole. By default its rounded outline when it has an opaque surface.
    virtual QRegion opaqueShape() const;
    // Tells the window system the shape again; call when `opaqueShape` changed.
    void updateShape();
    // A window cut to shape takes the pointer only inside its shape (window coordinates).
    bool takesPointerAt(QPoint point) const { return shownShape_.isEmpty() || shownShape_.contains(point); }

private:
    void setTranslucent(bool translucent);

    std::shared_ptr<quellarix::WindowOverlaySpace> overlaySpace_;
    FloatingWindowEventFilter pointerFilter_;
    TrailingPointerMove trailingMove_{*this};
    bool translucent_ = true;
    QRegion shownShape_;  // empty: whole
    OpaqueSurface surface_;
    platform::Subscription translucencyChanges_;
    Animation frameAnimation_;
    Animation alphaAnimation_;
};

}  // namespace varomint
