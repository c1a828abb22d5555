#pragma once

#include "VaroMint_Pro/ui/FloatingWindow.h"

#include <QRectF>

#include <memory>

namespace varomint {

// The dock window of one display: a clear, shadowless, non-activating panel on every space and
// beside full-screen windows, just below the utility-window level, hosting the display's dock
// content over its whole area. It never takes keyboard focus. Main thread.
class DockWindow : public FloatingWindow {
    Q_OBJECT

public:
    explicit DockWindow(const QRectF& frame);
    ~DockWindow() override;

    // Just below the utility-window level, read once per process.
    static int dockWindowLevel();

    // The hosted content fills the window and follows its size; it never sizes the window.
    void setContent(std::unique_ptr<QWidget> content);
    QWidget* content() const { return content_; }
    // What the pointer filter reads of the content.
    void setPointerViews(std::shared_ptr<FloatingWindowEventFilter::Tracker> tracker,
                         FloatingWindowEventFilter::ClickViews clickViews);

protected:
    FloatingWindowEventFilter::Tracker* eventTracker() override { return tracker_.get(); }
    FloatingWindowEventFilter::ClickViews clickViews() override { return clickViews_; }

private:
    QWidget* content_ = nullptr;  // child
    std::shared_ptr<FloatingWindowEventFilter::Tracker> tracker_;
    FloatingWindowEventFilter::ClickViews clickViews_;
};

}  // namespace varomint
