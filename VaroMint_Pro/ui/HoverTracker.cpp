#include "VaroMint_Pro/ui/HoverTracker.h"

#include <QEvent>

namespace varomint {

HoverTracker::HoverTracker(QWidget* watched) : QObject(watched), watched_(watched) {
    watched->setAttribute(Qt::WA_Hover);
    watched->installEventFilter(this);
}

void HoverTracker::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    emit hoveredChanged(hovered);
}

bool HoverTracker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::HoverEnter: setHovered(true); break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
        case QEvent::Hide: setHovered(false); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
