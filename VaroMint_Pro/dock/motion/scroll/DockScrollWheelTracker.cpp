#include "VaroMint_Pro/dock/motion/scroll/DockScrollWheelTracker.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

namespace varomint {

DockScrollWheelTracker::DockScrollWheelTracker(QWidget* view, bool install) : QObject(view), view_(view) {
    if (install && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        installed_ = true;
    }
}

DockScrollWheelTracker::~DockScrollWheelTracker() {
    if (installed_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

namespace {

ScrollWheelEvent::Phase wheelPhase(ScrollPhase phase) {
    using P = ScrollWheelEvent::Phase;
    switch (phase) {
        case ScrollPhase::none: return P::none;
        case ScrollPhase::began: return P::began;
        case ScrollPhase::stationary: return P::stationary;
        case ScrollPhase::changed: return P::changed;
        case ScrollPhase::ended: return P::ended;
        case ScrollPhase::cancelled: return P::cancelled;
        case ScrollPhase::mayBegin: return P::mayBegin;
    }
    return P::none;
}

}  // namespace

bool DockScrollWheelTracker::filterScrollEvent(const ScrollEvent& e) {
    if (!view_ || !view_->window() || !e.window || e.window != view_->window()) return false;
    rule_.position = position;
    rule_.routesVerticalWheelFallback = routesVerticalWheelFallback;
    const bool taken = rule_.accepts({.phase = wheelPhase(e.phase),
                                      .momentumPhase = wheelPhase(e.momentumPhase),
                                      .scrollingDeltaX = e.scrollingDeltaX,
                                      .scrollingDeltaY = e.scrollingDeltaY,
                                      .isDirectionInvertedFromDevice = e.isDirectionInvertedFromDevice});
    return taken && deliver(e);
}

bool DockScrollWheelTracker::eventFilter(QObject* watched, QEvent* event) {
    // Seen as a window receives it: once, before the window hands it to a widget.
    if (event->type() != QEvent::Wheel || !view_) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window) return false;
    const auto* wheel = static_cast<const QWheelEvent*>(event);
    QWidget* own = view_->window();
    const bool ours = own->windowHandle() == window;
    const ScrollEvent scroll = ScrollEvent::fromWheelEvent(*wheel, ours ? own : nullptr, ours && inMomentum_);
    if (ours && wheel->phase() == Qt::ScrollMomentum) inMomentum_ = true;
    if (ours && (wheel->phase() == Qt::ScrollEnd || wheel->phase() == Qt::ScrollBegin)) inMomentum_ = false;
    return filterScrollEvent(scroll);
}

}  // namespace varomint
