#pragma once

#include "Platform/input/CGEventData.h"

#include <functional>
#include <optional>

namespace platform {

// Where a tap sits: on the hardware stream or on the login session.
enum class TapLocation { hid = 0, session = 1 };
// Whether a tap is asked before or after the taps already there.
enum class TapPlacement { headInsert = 0, tailAppend = 1 };
// A filtering tap may drop or change events; a listening one only sees them.
enum class TapOptions { defaultTap = 0, listenOnly = 1 };

// A tap's callback: the event to pass on, or nothing to drop it from the stream. Runs on the
// main thread.
using TapCallback = std::function<std::optional<CGEventData>(const CGEventData&)>;

// An event tap made by Input::createTap. The system may switch it off (the callback then
// receives a tap-disabled notice); it stays off until enabled again. [main]
class EventTap {
public:
    virtual ~EventTap() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Removes the tap for good; its callback is not called again.
    virtual void invalidate() = 0;
};

}  // namespace platform
