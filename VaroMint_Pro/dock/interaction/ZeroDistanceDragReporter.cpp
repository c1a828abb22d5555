#include "VaroMint_Pro/dock/interaction/ZeroDistanceDragReporter.h"

#include <QMouseEvent>
#include <QWidget>

namespace varomint {

ZeroDistanceDragReporter::ZeroDistanceDragReporter(QWidget& target, Handler onChanged, Handler onEnded)
    : QObject(&target), onChanged_(std::move(onChanged)), onEnded_(std::move(onEnded)) {
    target.installEventFilter(this);
}

bool ZeroDistanceDragReporter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!dragging_) {
            dragging_ = true;
            start_ = static_cast<QMouseEvent*>(event)->position();
            if (onChanged_) onChanged_({start_, start_});
        }
        break;
    case QEvent::MouseMove:
        if (dragging_ && onChanged_) onChanged_({start_, static_cast<QMouseEvent*>(event)->position()});
        break;
    case QEvent::MouseButtonRelease:
        if (dragging_ && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            dragging_ = false;
            if (onEnded_) onEnded_({start_, static_cast<QMouseEvent*>(event)->position()});
        }
        break;
    default: break;
    }
    return false;
}

}  // namespace varomint
