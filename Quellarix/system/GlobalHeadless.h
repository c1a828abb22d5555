#pragma once

#include <atomic>

namespace quellarix {

// Process-wide headless mode, written by the facade from its headless property and read from
// any thread: while set no window image is taken and screen capture counts as not granted.
inline std::atomic<bool> globalHeadless{false};

}  // namespace quellarix
