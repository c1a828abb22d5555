#include "Platform/input/QtGestureFeed.h"

#include "Platform/input/Constants.h"

#include <QCoreApplication>
#include <QNativeGestureEvent>

namespace platform {

namespace {

// The gesture fields of the tap stream: the magnification kind and the phase bits.
constexpr std::int64_t kMagnificationGesture = 8;
constexpr std::int64_t kPhaseBegan = 1, kPhaseChanged = 4, kPhaseEnded = 8;

CGEventData gesture(std::int64_t phase, double magnification = 0) {
    CGEventData event;
    event.type = kCGEventGesture;
    event.gestureType = kMagnificationGesture;
    event.gesturePhase = phase;
    event.magnification = magnification;
    return event;
}

}  // namespace

std::optional<CGEventData> gestureEventFromQt(const QNativeGestureEvent& event) {
    switch (event.gestureType()) {
    case Qt::BeginNativeGesture: return gesture(kPhaseBegan);
    case Qt::ZoomNativeGesture: return gesture(kPhaseChanged, event.value());
    case Qt::EndNativeGesture: return gesture(kPhaseEnded);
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
