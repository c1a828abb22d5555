#pragma once

#include "Platform/exec/WorkItem.h"

#include <QDateTime>
#include <QObject>

#include <functional>

namespace platform {
class Queue;
}

namespace varomint {

// The countdown that brings a widget stack back to its primary page: started when the stack
// leaves that page, cancelled when it is back or cannot page; on expiry it calls onReturn.
// Changes are signalled only when a value differs; every assignment of onReturn is signalled.
// [main]
class WidgetAutoReturnTimer : public QObject {
    Q_OBJECT

public:
    // Counts on `queue`'s continuous clock; the default is the platform's main queue.
    explicit WidgetAutoReturnTimer(platform::Queue& queue, QObject* parent = nullptr);
    explicit WidgetAutoReturnTimer(QObject* parent = nullptr);
    // Leaves a pending countdown to find the timer gone.
    ~WidgetAutoReturnTimer() override;

    bool isActive() const { return isActive_; }
    // When the current or last countdown started; the distant past before the first.
    QDateTime startDate() const { return startDate_; }
    // Seconds of the current or last countdown.
    double duration() const { return duration_; }
    // The pending countdown; after expiry the finished one until the next start or cancel.
    const platform::WorkItem& task() const { return task_; }

    const std::function<void()>& onReturn() const { return onReturn_; }
    void setOnReturn(std::function<void()> onReturn);

    // A new countdown of `seconds`, cancelling any running one first.
    void start(double seconds);
    void cancel();

    // The start date of a timer that never ran.
    static QDateTime distantPast();

signals:
    void isActiveChanged(bool isActive);
    void startDateChanged(const QDateTime& startDate);
    void durationChanged(double duration);
    void taskChanged();
    void onReturnChanged();

private:
    void setActive(bool active);
    void setTask(platform::WorkItem task);
    void expire();

    platform::Queue& queue_;
    bool isActive_ = false;
    QDateTime startDate_;
    double duration_ = 0;
    platform::WorkItem task_;
    std::function<void()> onReturn_;
};

}  // namespace varomint
