#pragma once

#include "Platform/compositing/Compositing.h"
#include "Platform/core/Subscribers.h"

#include <atomic>

namespace platform::sim {

// A compositing manager a test starts and stops; it runs from the start.
class SimCompositing : public Compositing {
public:
    bool isTranslucencyAvailable() const override { return available_.load(std::memory_order_acquire); }
    Subscription onTranslucencyChanged(Queue& queue, Cb<bool> callback) override;

    // Starts (true) or stops (false) the compositing manager; subscribers hear of a change.
    void setCompositing(bool running);

private:
    std::atomic<bool> available_{true};
    Subscribers<bool> changed_;
};

}  // namespace platform::sim
