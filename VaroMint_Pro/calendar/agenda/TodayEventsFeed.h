#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"

#include <QObject>
#include <QPointer>

namespace platform {
class Platform;
}

namespace varomint {

class CalendarEventStore;

// Keeps a view's own store filled with today's events while the view is shown: on start it
// asks for access and fetches, then fetches again on every calendar change and, when
// `refreshesPeriodically`, every 300 seconds of the continuous clock. Stopping cancels both. [main]
class TodayEventsFeed : public QObject {
    Q_OBJECT

public:
    static constexpr int kRefreshSeconds = 300;

    TodayEventsFeed(platform::Platform& platform, bool refreshesPeriodically, QObject* parent = nullptr);
    ~TodayEventsFeed() override;

    CalendarEventStore& store() const { return *store_; }
    bool isRunning() const { return running_; }

    void start();
    void stop();

private:
    static platform::Task<void> load(QPointer<TodayEventsFeed> feed, bool periodic);
    void listen();

    platform::Platform& platform_;
    const bool periodic_;
    CalendarEventStore* store_;
    platform::TaskHandle<void> task_;
    platform::Subscription changes_;
    bool running_ = false;
};

}  // namespace varomint
