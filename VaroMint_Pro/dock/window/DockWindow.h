#pragma once

#include "VaroMint_Pro/ui/FloatingWindow.h"

#include <QRectF>

#include <memory>

namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockWindowDrawnShape;
class WindowMouseTracker;

// The dock window of one display: a clear, shadowless, non-activating panel on every space and
// beside full-screen windows, just below the utility-window level. Its content view is the
// dock's pointer view, which hosts the display's dock content over the whole window; the window
// takes pointer input only where that view says. It never takes keyboard focus. Main thread.
class DockWindow : public FloatingWindow {
    Q_OBJECT

public:
    // The pointer tracker follows desktop-space changes through `facade` when there is one.
    explicit DockWindow(const QRectF& frame, quellarix::Quellarix* facade = nullptr);
    ~DockWindow() override;

    // Just below the utility-window level, read once per process.
    static int dockWindowLevel();

    WindowMouseTracker& mouseTracker() const { return *mouseTracker_; }
    // The hosted content fills the pointer view and follows its size; it never sizes the window.
    void setContent(std::unique_ptr<QWidget> content, FloatingWindowEventFilter::ClickViews clickViews);
    QWidget* content() const { return content_; }

protected:
    FloatingWindowEventFilter::Tracker* eventTracker() override;
    FloatingWindowEventFilter::ClickViews clickViews() override { return clickViews_; }
    QRegion opaqueShape() const override;

private:
    class TrackerReadings;

    void applyInputRegion();
    void followDrawing(bool translucent);
    QRegion drawnShape() const;
    void reshape();

    WindowMouseTracker* mouseTracker_ = nullptr;  // child
    DockWindowDrawnShape* drawnShape_ = nullptr;  // child, above the pointer view
    QWidget* content_ = nullptr;                  // child of the pointer view
    std::unique_ptr<TrackerReadings> readings_;
    FloatingWindowEventFilter::ClickViews clickViews_;
};

}  // namespace varomint
