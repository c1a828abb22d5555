#include "VaroMint_Pro/dock/view/observers/DockStateDebounce.h"

#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"

namespace varomint {

DockStateDebounce::DockStateDebounce(platform::Queue& main, std::function<void()> onChanged)
    : main_(main), onChanged_(std::move(onChanged)) {}

DockStateDebounce::~DockStateDebounce() { pending_.cancel(); }

void DockStateDebounce::changed() {
    // A call at once that has not run yet takes this change in too.
    if (callsAtOnce_ && !pending_.isCancelled()) return;
    const platform::Duration delay = seconds(kDelaySeconds);
    callsAtOnce_ = pending_.isCancelled() && (!lastCall_ || main_.clock().uptime() - *lastCall_ >= delay);
    pending_.cancel();
    // The item is cancelled before this object goes, so `this` is alive whenever it runs. Even
    // the call at once is posted: the change is told from inside the facade's own notification.
    pending_ = main_.postAfter(callsAtOnce_ ? platform::Duration{} : delay, [this] { call(); });
}

void DockStateDebounce::call() {
    pending_ = {};
    callsAtOnce_ = false;
    lastCall_ = main_.clock().uptime();
    if (onChanged_) onChanged_();
}

}  // namespace varomint
