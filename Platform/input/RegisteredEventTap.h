#pragma once

#include "Platform/input/EventTap.h"

#include <cstdint>

namespace platform {

// A tap as a keyboard backend keeps it: the events it asked for, its callback, and whether it
// is on. Invalidating it turns it off for good and drops the callback.
struct RegisteredEventTap : EventTap {
    std::uint64_t mask = 0;
    TapCallback callback;
    bool enabled = true;
    bool valid = true;

    void setEnabled(bool on) override { enabled = on && valid; }
    bool isEnabled() const override { return enabled; }
    void invalidate() override {
        valid = false;
        enabled = false;
        callback = {};
    }
};

}  // namespace platform
