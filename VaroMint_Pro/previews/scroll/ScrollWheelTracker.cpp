#include "VaroMint_Pro/previews/scroll/ScrollWheelTracker.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

namespace varomint {

ScrollWheelTracker::ScrollWheelTracker(QWidget* view, OnScroll onScroll)
    : QObject(view), view_(view), onScroll_(std::move(onScroll)) {
    // Watching the application lets the tracker see an event as its window receives it, once,
    // before the window hands it to a widget.
    QCoreApplication::instance()->installEventFilter(this);
}

ScrollWheelTracker::ScrollWheelTracker(QWidget* view, DockPosition position, bool routesVerticalWheelFallback,
                                       OnScroll onScroll)
    : ScrollWheelTracker(view, std::move(onScroll)) {
    rule_.position = position;
    rule_.routesVerticalWheelFallback = routesVerticalWheelFallback;
}

ScrollWheelTracker::~ScrollWheelTracker() = default;

bool ScrollWheelTracker::handle(const ScrollWheelEvent& event) {
    if (!rule_.accepts(event) || !onScroll_) return false;
    return onScroll_(event);
}

bool ScrollWheelTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !view_) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || window != view_->window()->windowHandle()) return false;
    return handle(ScrollWheelEvent::from(*static_cast<QWheelEvent*>(event)));
}

}  // namespace varomint
