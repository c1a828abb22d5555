#include "Platform/sim/SimCompositing.h"

namespace platform::sim {

Subscription SimCompositing::onTranslucencyChanged(Queue& queue, Cb<bool> callback) {
    return changed_.add(queue, std::move(callback));
}

void SimCompositing::setCompositing(bool running) {
    if (available_.exchange(running, std::memory_order_acq_rel) == running) return;
    changed_.notify(running);
}

}  // namespace platform::sim
