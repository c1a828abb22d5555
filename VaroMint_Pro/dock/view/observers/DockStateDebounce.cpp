#include "VaroMint_Pro/dock/view/observers/DockStateDebounce.h"

#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/exec/Queue.h"

namespace varomint {

DockStateDebounce::DockStateDebounce(platform::Queue& main, std::function<void()> onChanged)
    : main_(main), onChanged_(std::move(onChanged)) {}

DockStateDebounce::~DockStateDebounce() { pending_.cancel(); }

void DockStateDebounce::changed() {
    pending_.cancel();
    // The item is cancelled before this object goes, so `this` is alive whenever it runs.
    pending_ = main_.postAfter(seconds(kDelaySeconds), [this] {
        pending_ = {};
        if (onChanged_) onChanged_();
    });
}

}  // namespace varomint
