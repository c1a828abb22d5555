#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"

#include <type_traits>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

// The process-wide serial queue "com.quellarix.axManipulation" (user-initiated) on which every
// accessibility write of a window operation runs, one piece of work at a time.
class ManipulationQueue {
public:
    static platform::Queue& queue();
    static platform::Queue& queue(platform::Platform& platform);

    // Runs `work` once on the queue and yields its result to the awaiting task, which goes on
    // on its own queue. The wait is not cut short by cancellation: the work was submitted and
    // its outcome is what the caller reports. Name the callable before awaiting:
    //     auto job = [element] { return press(element); };
    //     auto result = co_await ManipulationQueue::offMain(job);
    template <typename F>
    static platform::Task<std::invoke_result_t<F&>> offMain(F work);

private:
    template <typename F>
    static platform::Task<std::invoke_result_t<F&>> run(F work) {
        co_return work();
    }
};

template <typename F>
platform::Task<std::invoke_result_t<F&>> ManipulationQueue::offMain(F work) {
    static_assert(!std::is_void_v<std::invoke_result_t<F&>>, "offMain work returns its outcome");
    const auto handle = platform::spawn(queue(), run(std::move(work)));
    auto result = co_await handle;
    co_return result;
}

}  // namespace quellarix
