#pragma once

#include "Platform/exec/WorkItem.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace varomint {

// The last of a run of pointer moves a window held back, sent to it once the hold is over.
// Qt tells views that the pointer entered or left them only from the moves it sees: without
// the last one, a view that comes to lie under a pointer at rest is never entered. Main thread.
class TrailingPointerMove {
public:
    explicit TrailingPointerMove(QWidget& window) : window_(&window) {}
    ~TrailingPointerMove() { pending_.cancel(); }
    TrailingPointerMove(const TrailingPointerMove&) = delete;
    TrailingPointerMove& operator=(const TrailingPointerMove&) = delete;

    // A move to `local` (window coordinates) was held back for `delay` seconds; the latest
    // held point goes then, unless a move went through meanwhile.
    void hold(QPointF local, double delay);
    // A move went through: nothing held is left to send.
    void passed() { pending_.cancel(); }

private:
    void send();

    QPointer<QWidget> window_;
    QPointF local_;
    platform::WorkItem pending_;
};

}  // namespace varomint
