#include "Platform/input/QtGestureFeed.h"

#include "Platform/input/Constants.h"

#include <QCoreApplication>
#include <QNativeGestureEvent>

namespace platform {

namespace {

CGEventData gesture(std::int64_t phase, double magnification = 0) {
    CGEventData event;
    event.type = kCGEventGesture;
    event.gestureType = kGestureTypeMagnification;
    event.gesturePhase = phase;
    event.magnification = magnification;
    return event;
}

}  // namespace

std::optional<CGEventData> gestureEventFromQt(const QNativeGestureEvent& event) {
    switch (event.gestureType()) {
    case Qt::BeginNativeGesture: return gesture(kGesturePhaseBegan);
    case Qt::ZoomNativeGesture: return gesture(kGesturePhaseChanged, event.value());
    case Qt::EndNativeGesture: return gesture(kGesturePhaseEnded);
    default: return std::nullopt;
    }
}

QtGestureFeed::QtGestureFeed(std::function<void(const CGEventData&)> handler) : handler_(std::move(handler)) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

QtGestureFeed::~QtGestureFeed() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool QtGestureFeed::eventFilter(QObject* watched, QEvent* event) {
    // A widget window passes the gesture on to its widgets; the window sees it first.
    if (event->type() != QEvent::NativeGesture || !watched->isWindowType()) return false;
    if (const std::optional<CGEventData> data = gestureEventFromQt(*static_cast<QNativeGestureEvent*>(event)))
        handler_(*data);
    return false;
}

}  // namespace platform
