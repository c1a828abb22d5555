#pragma once

#include <QObject>

#include <functional>

class QWheelEvent;

namespace varomint {

// Routes the dock window's scroll input to an overlay while one owns it. Main thread.
class DockScrollRouter : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<bool(QWheelEvent&)>;
    using QObject::QObject;

    // Set while an overlay owns all scroll input, or only the scrolls it selects (answers
    // whether it took the event).
    Handler overlayHandler;
    Handler selectiveOverlayHandler;
    QObject* overlayOwner = nullptr;
};

}  // namespace varomint
