#include "VaroMint_Pro/dock/window/FramePacedRepaint.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/ui/FrameBeat.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace varomint {

namespace {
// The exposed region is only protected in Qt 6 (its getter is deprecated).
struct ExposedRegion : QExposeEvent {
    static const QRegion& of(const QExposeEvent& event) { return event.*(&ExposedRegion::m_region); }
};
}  // namespace

FramePacedRepaint::FramePacedRepaint(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
    watchNativeWindow();
}

void FramePacedRepaint::watchNativeWindow() {
    QWindow* native = window_->windowHandle();
    if (native == watchedNative_) return;
    if (watchedNative_) watchedNative_->removeEventFilter(this);
    watchedNative_ = native;
    if (native) native->installEventFilter(this);
}

bool FramePacedRepaint::answerExpose(const QExposeEvent& event) {
    QBackingStore* store = window_->backingStore();
    QWindow* native = window_->windowHandle();
    // The first expose after showing, and one after a resize, need a drawing Qt makes itself.
    if (!store || !native || !native->isExposed() || !window_->testAttribute(Qt::WA_Mapped) ||
        store->size() != native->size())
        return false;
    const QRegion& region = ExposedRegion::of(event);
    if (region.isEmpty()) return false;
    // Within a beat of the last frame, a flush would show a second frame in it: the exposed part
    // is flushed with the next one.
    const platform::Duration now = platform::Platform::current().executor().main().clock().uptime();
    if (nextFrame_ && now + kEarlyAllowance < *nextFrame_) {
        exposed_ += region;
        if (held_.isCancelled()) hold(*nextFrame_ - now);
        return true;
    }
    store->flush(region, native);
    return true;
}

void FramePacedRepaint::flushExposed() {
    if (exposed_.isEmpty()) return;
    const QRegion region = std::exchange(exposed_, {});
    QBackingStore* store = window_->backingStore();
    QWindow* native = window_->windowHandle();
    if (store && native && native->isExposed()) store->flush(region, native);
}

bool FramePacedRepaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedNative_ && event->type() == QEvent::Expose)
        return answerExpose(static_cast<const QExposeEvent&>(*event));
    if (watched == window_ && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
        watchNativeWindow();
    if (watched != window_ || event->type() != QEvent::UpdateRequest) return false;
    platform::Queue& main = platform::Platform::current().executor().main();
    const platform::Duration now = main.clock().uptime();
    if (releasing_ || !nextFrame_ || now + kEarlyAllowance >= *nextFrame_) {
        // Drawn here, so that the part exposed meanwhile is flushed right after this frame's flush.
        if (!releasing_ && !exposed_.isEmpty()) {
            release();
            return true;
        }
        held_.cancel();
        // One frame a beat: the next one is due on the beat after this frame's.
        nextFrame_ = frame_beat::next(std::max(nextFrame_.value_or(now), now));
        ++repaints_;
        return false;
    }
    // Qt asks once until the window is drawn: what is asked for meanwhile joins the held repaint.
    if (held_.isCancelled()) hold(*nextFrame_ - now);
    return true;
}

void FramePacedRepaint::hold(platform::Duration until) {
    QPointer<FramePacedRepaint> self(this);
    held_ = platform::Platform::current().executor().main().postAfter(until, [self] {
        if (self) self->release();
    });
}

void FramePacedRepaint::release() {
    held_ = {};
    releasing_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    releasing_ = false;
    flushExposed();
}

}  // namespace varomint
