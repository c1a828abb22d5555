#pragma once

#include <chrono>
#include <functional>

namespace varomint::test {

// Runs the main thread's Qt events (bus replies and signals) and, through `drive`, the test's own
// work, until `done` holds or `timeout` of real time passes; whether it holds.
bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& drive = {},
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace varomint::test
