#pragma once

#include <functional>

namespace varomint {

// An invisible strip over one screen edge that reports the pointer entering and leaving it, even
// while another application is active. The owner sets the callbacks after creating it, orders it
// front, and at the end clears them and closes it.
class DockEdgeSensor {
public:
    virtual ~DockEdgeSensor() = default;

    std::function<void()> onEdgeEntered;
    std::function<void()> onEdgeExited;

    virtual void orderFront() = 0;
    virtual void close() = 0;
};

}  // namespace varomint
