#pragma once

namespace varomint {

// A clock that calls its tick once per display frame on the main thread while it runs.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual void start() = 0;
    virtual void pause() = 0;
    virtual bool isPaused() const = 0;
};

}  // namespace varomint
