#include "Platform/windows/TrackingArea.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QCursor>
#include <QWidget>

namespace platform {

TrackingArea::TrackingArea(QWidget* view, const QRectF& rect, Cb<> entered, Cb<> exited)
    : QObject(view), view_(view), rect_(rect), entered_(std::move(entered)), exited_(std::move(exited)) {
    view->setMouseTracking(true);
    view->installEventFilter(this);
    // An area made under a resting pointer starts inside, as the system's does.
    if (view->underMouse()) inside_ = rect_.contains(view->mapFromGlobal(QCursor::pos()));
}

TrackingArea::~TrackingArea() {
    if (view_) view_->removeEventFilter(this);
}

void TrackingArea::moveTo(bool inside) {
    if (inside == inside_) return;
    inside_ = inside;
    // A callback may end the area; nothing of it is touched after.
    const Cb<> notify = inside ? entered_ : exited_;
    if (notify) notify();
}

bool TrackingArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return false;
    switch (event->type()) {
    case QEvent::Enter: moveTo(rect_.contains(static_cast<QEnterEvent*>(event)->position())); break;
    case QEvent::MouseMove: moveTo(rect_.contains(static_cast<QMouseEvent*>(event)->position())); break;
    case QEvent::Leave:
    case QEvent::Hide: moveTo(false); break;
    default: break;
    }
    return false;
}

}  // namespace platform
