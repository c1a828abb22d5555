#include "Platform/input/DragStartGesture.h"

#include <QApplication>
#include <QMouseEvent>

namespace platform {

bool DragStartGesture::follow(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: break;
    default: return false;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const QPointF at = coordinates_ == Coordinates::screen ? mouse.globalPosition() : mouse.position();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        pending_ = mouse.button() == Qt::LeftButton;
        pressedAt_ = at;
        return false;
    case QEvent::MouseMove:
        if (!pending_ || !(mouse.buttons() & Qt::LeftButton)) return false;
        if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return false;
        pending_ = false;
        return true;
    default:
        pending_ = false;
        return false;
    }
}

}  // namespace platform
