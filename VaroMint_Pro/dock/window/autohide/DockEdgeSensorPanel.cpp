#include "VaroMint_Pro/dock/window/autohide/DockEdgeSensorPanel.h"

#include "Platform/core/Subscription.h"
#include "Platform/windows/OwnWindows.h"

#include <QPointer>
#include <QResizeEvent>

namespace varomint {

namespace {

// The panel's content: one tracking area over its bounds, replaced whenever the bounds change
// so that there is never a second one.
class DockEdgeSensorView final : public QWidget {
public:
    DockEdgeSensorView(QWidget* panel, platform::OwnWindows& ownWindows, std::function<void()> onEntered,
                       std::function<void()> onExited)
        : QWidget(panel), ownWindows_(ownWindows), onEntered_(std::move(onEntered)), onExited_(std::move(onExited)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        updateTrackingAreas();
    }

private:
    void updateTrackingAreas() {
        trackingArea_.cancel();
        trackingArea_ = ownWindows_.addTrackingArea(
            this, QRectF(rect()), platform::kNSTrackingMouseEnteredAndExited | platform::kNSTrackingActiveAlways,
            [this] {
                if (onEntered_) onEntered_();
            },
            [this] {
                if (onExited_) onExited_();
            });
    }

    platform::OwnWindows& ownWindows_;
    std::function<void()> onEntered_;
    std::function<void()> onExited_;
    platform::Subscription trackingArea_;
};

}  // namespace

DockEdgeSensorPanel::DockEdgeSensorPanel(const QRectF& screenFrame, platform::OwnWindows& ownWindows)
    : ownWindows_(ownWindows) {
    ownWindows_.apply(this, platform::WindowAttributes::edgeSensor());
    ownWindows_.setFrame(this, screenFrame);
    // A late event on the view after the panel has gone finds no panel and does nothing.
    const QPointer<DockEdgeSensorPanel> self(this);
    view_ = new DockEdgeSensorView(
        this, ownWindows_,
        [self] {
            if (self && self->onEdgeEntered) self->onEdgeEntered();
        },
        [self] {
            if (self && self->onEdgeExited) self->onEdgeExited();
        });
    view_->setGeometry(0, 0, qRound(screenFrame.width()), qRound(screenFrame.height()));
}

// The view goes first: while ~QWidget tears the panel down its guard still passes, and the
// view's exit report would reach callbacks that have already been destroyed.
DockEdgeSensorPanel::~DockEdgeSensorPanel() { delete view_; }

void DockEdgeSensorPanel::orderFront() { ownWindows_.orderFront(this); }

void DockEdgeSensorPanel::close() {
    ownWindows_.orderOut(this);
    QWidget::close();
}

}  // namespace varomint
