#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/TimingCurve.h"

#include <QRectF>
#include <QWidget>

#include <memory>

namespace quellarix {
class WindowOverlaySpace;
}

namespace varomint {

// The base of the dock windows and the panel windows: a borderless floating window of ours
// that joins the raised overlay space each time it is ordered front. It never becomes key or
// main unless a subclass says so. Frames are in screen coordinates. Main thread.
class FloatingWindow : public QWidget {
    Q_OBJECT

public:
    explicit FloatingWindow(QWidget* parent = nullptr);
    ~FloatingWindow() override;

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

private:
    std::shared_ptr<quellarix::WindowOverlaySpace> overlaySpace_;
    Animation frameAnimation_;
    Animation alphaAnimation_;
};

}  // namespace varomint
