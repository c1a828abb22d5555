#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

using Duration = std::chrono::nanoseconds;
using Fn = std::move_only_function<void()>;
template <typename... A>
using Cb = std::function<void(A...)>;

// Quality of service; it only decides which global pool runs the work.
enum class QoS { background, utility, defaultQoS, userInitiated, userInteractive };

}  // namespace platform
