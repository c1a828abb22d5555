#include "VaroMint_Pro/widgets/stack/WidgetAutoReturnTimer.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>
#include <QTimeZone>

#include <algorithm>

namespace varomint {

WidgetAutoReturnTimer::WidgetAutoReturnTimer(platform::Queue& queue, QObject* parent)
    : QObject(parent), queue_(queue), startDate_(distantPast()) {}

WidgetAutoReturnTimer::WidgetAutoReturnTimer(QObject* parent)
    : WidgetAutoReturnTimer(platform::Platform::current().executor().main(), parent) {}

WidgetAutoReturnTimer::~WidgetAutoReturnTimer() = default;

QDateTime WidgetAutoReturnTimer::distantPast() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

void WidgetAutoReturnTimer::setOnReturn(std::function<void()> onReturn) {
    onReturn_ = std::move(onReturn);
    emit onReturnChanged();
}

void WidgetAutoReturnTimer::start(double duration) {
    cancel();
    if (duration_ != duration) {
        duration_ = duration;
        emit durationChanged(duration_);
    }
    const QDateTime now = queue_.clock().now();
    if (startDate_ != now) {
        startDate_ = now;
        emit startDateChanged(startDate_);
    }
    setActive(true);
    // Held weakly: a countdown outliving its tile wakes, finds the timer gone and ends.
    QPointer<WidgetAutoReturnTimer> self(this);
    setTask(queue_.postAfterContinuous(seconds(std::max(duration, 0.0)), [self] {
        if (self) self->expire();
    }));
}

void WidgetAutoReturnTimer::cancel() {
    task_.cancel();
    setTask({});
    setActive(false);
}

void WidgetAutoReturnTimer::expire() {
    if (!isActive_) return;
    setActive(false);
    if (onReturn_) {
        // A copy: the owner may assign a new closure while this one runs.
        const std::function<void()> onReturn = onReturn_;
        onReturn();
    }
}

void WidgetAutoReturnTimer::setActive(bool active) {
    if (isActive_ == active) return;
    isActive_ = active;
    emit isActiveChanged(active);
}

void WidgetAutoReturnTimer::setTask(platform::WorkItem task) {
    if (!task_.isValid() && !task.isValid()) return;
    task_ = std::move(task);
    emit taskChanged();
}

}  // namespace varomint
