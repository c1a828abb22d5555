#include "VaroMint_Pro/dock/window/FramePacedRepaint.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace varomint {

FramePacedRepaint::FramePacedRepaint(QWidget* window, platform::Duration interval)
    : QObject(window), window_(window), interval_(interval) {
    window_->installEventFilter(this);
}

bool FramePacedRepaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::UpdateRequest) return false;
    platform::Queue& main = platform::Platform::current().executor().main();
    const platform::Duration now = main.clock().uptime();
    if (releasing_ || !lastRepaint_ || now - *lastRepaint_ >= interval_) {
        held_.cancel();
        lastRepaint_ = now;
        ++repaints_;
        return false;
    }
    // Qt asks once until the window is drawn: what is asked for meanwhile joins the held repaint.
    if (held_.isCancelled()) {
        QPointer<FramePacedRepaint> self(this);
        held_ = main.postAfter(*lastRepaint_ + interval_ - now, [self] {
            if (self) self->release();
        });
    }
    return true;
}

void FramePacedRepaint::release() {
    held_ = {};
    releasing_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    releasing_ = false;
}

}  // namespace varomint
