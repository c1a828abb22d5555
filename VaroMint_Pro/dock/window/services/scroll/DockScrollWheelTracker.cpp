#include "VaroMint_Pro/dock/window/services/scroll/DockScrollWheelTracker.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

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

bool DockScrollWheelTracker::filterScrollEvent(const ScrollEvent& e) {
    if (!view_ || !view_->window() || !e.window || e.window != view_->window()) return false;
    const double x = std::abs(e.scrollingDeltaX);
    const double y = std::abs(e.scrollingDeltaY);
    const bool side = isVertical(position);
    const double primary = side ? x : y;
    const double other = side ? y : x;

    if (e.momentumPhase != ScrollPhase::none) {
        if (!ownedGestureEnded_) return false;
        if (e.momentumPhase == ScrollPhase::ended) ownedGestureEnded_ = false;
        return deliver(e);
    }
    if (e.phase != ScrollPhase::none) {
        if (e.phase == ScrollPhase::began) {
            // The first movement decides whose gesture it is; a diagonal one belongs to nobody.
            gestureOwned_ = primary > other;
            ownedGestureEnded_ = false;
        }
        if (e.phase == ScrollPhase::ended || e.phase == ScrollPhase::cancelled) {
            const bool owned = gestureOwned_.value_or(false);
            ownedGestureEnded_ = owned;
            gestureOwned_.reset();
            return owned && deliver(e);
        }
        return gestureOwned_.value_or(false) && deliver(e);
    }
    if (side && routesVerticalWheelFallback) return (e.scrollingDeltaX != 0 || e.scrollingDeltaY != 0) && deliver(e);
    return primary > other && deliver(e);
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
