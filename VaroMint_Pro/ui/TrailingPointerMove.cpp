#include "VaroMint_Pro/ui/TrailingPointerMove.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

#include <chrono>
#include <cmath>

namespace varomint {

void TrailingPointerMove::hold(QPointF local, double delay) {
    local_ = local;
    if (!pending_.isCancelled()) return;
    // Rounded up to whole milliseconds, so that the hold is surely over when the move comes.
    const auto wait = std::chrono::milliseconds(qint64(std::ceil(std::max(delay, 0.0) * 1000)) + 1);
    pending_ = platform::Platform::current().executor().main().postAfter(wait, [this, guard = window_] {
        if (guard) send();
    });
}

void TrailingPointerMove::send() {
    pending_.cancel();
    QWindow* handle = window_->windowHandle();
    // A pointer that left the window since is not brought back.
    if (!handle || !window_->isVisible() || !window_->underMouse()) return;
    QMouseEvent move(QEvent::MouseMove, local_, local_, window_->mapToGlobal(local_), Qt::NoButton,
                     QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(handle, &move);
}

}  // namespace varomint
