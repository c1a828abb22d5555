#include "Quellarix/tracking/PreviewPurgeLoop.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace quellarix {

namespace {

constexpr auto kPurgeFloor = std::chrono::seconds(30);

}  // namespace

PreviewPurgeLoop::PreviewPurgeLoop(WindowTracker& tracker, const platform::Clock& clock, WindowRepository& repository,
                                   platform::Queue& globalQueue)
    : tracker_(tracker), clock_(clock), repository_(repository), globalQueue_(globalQueue) {}

PreviewPurgeLoop::~PreviewPurgeLoop() { stop(); }

void PreviewPurgeLoop::start() {
    auto task = platform::spawn(globalQueue_, run(tracker_.weak_from_this(), this));
    std::lock_guard lock(taskMutex_);
    task_.cancel();
    task_ = std::move(task);
}

void PreviewPurgeLoop::stop() {
    platform::TaskHandle<void> task;
    {
        std::lock_guard lock(taskMutex_);
        task = std::exchange(task_, {});
    }
    task.cancel();
}

platform::Task<void> PreviewPurgeLoop::run(std::weak_ptr<WindowTracker> weak, PreviewPurgeLoop* self) {
    for (;;) {
        const bool cancelled = co_await platform::isCancelled();
        if (cancelled) co_return;
        platform::Duration wait = kPurgeFloor;
        if (const auto tracker = weak.lock()) {
            const auto cacheDuration = std::chrono::duration_cast<platform::Duration>(
                std::chrono::duration<double>(self->repository_.previewCacheDuration()));
            wait = std::max<platform::Duration>(kPurgeFloor, cacheDuration);
        }
        auto slept = co_await platform::sleep(wait);
        (void)slept;
        const bool cancelledAfter = co_await platform::isCancelled();
        const auto tracker = weak.lock();
        if (cancelledAfter || !tracker) co_return;
        const QDateTime now = self->clock_.now();
        auto lock = self->repository_.holdCacheLock();
        self->repository_.expirePreviews(now);
    }
}

}  // namespace quellarix
