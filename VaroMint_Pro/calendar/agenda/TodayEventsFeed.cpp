#include "VaroMint_Pro/calendar/agenda/TodayEventsFeed.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"

#include <chrono>

namespace varomint {

TodayEventsFeed::TodayEventsFeed(platform::Platform& platform, bool refreshesPeriodically, QObject* parent)
    : QObject(parent),
      platform_(platform),
      periodic_(refreshesPeriodically),
      store_(new CalendarEventStore(platform.calendarStore(), platform.clock(), this)) {
    // A fresh database after access was granted is listened to in place of the old one.
    connect(store_, &CalendarEventStore::storeChanged, this, [this] {
        if (running_) listen();
    });
}

TodayEventsFeed::~TodayEventsFeed() { stop(); }

void TodayEventsFeed::start() {
    if (running_) return;
    running_ = true;
    listen();
    task_ = platform::spawn(platform_.executor().main(), load(QPointer(this), periodic_));
}

void TodayEventsFeed::stop() {
    running_ = false;
    task_.cancel();
    changes_.cancel();
}

void TodayEventsFeed::listen() {
    changes_.cancel();
    changes_ = store_->store().onChanged([self = QPointer(this)] {
        if (self && self->running_) self->store_->fetchTodayEvents();
    });
}

platform::Task<void> TodayEventsFeed::load(QPointer<TodayEventsFeed> feed, bool periodic) {
    if (!feed) co_return;
    co_await feed->store_->requestAccess();
    if (!feed) co_return;
    feed->store_->fetchTodayEvents();
    if (!periodic) co_return;
    for (;;) {
        const bool cancelled = co_await platform::isCancelled();
        if (cancelled) co_return;
        // A cancelled sleep is not an error here: the loop fetches once more, then stops.
        (void)co_await platform::sleep(std::chrono::seconds(kRefreshSeconds));
        if (!feed) co_return;
        feed->store_->fetchTodayEvents();
    }
}

}  // namespace varomint
