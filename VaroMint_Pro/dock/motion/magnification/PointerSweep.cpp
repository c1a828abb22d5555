#include "VaroMint_Pro/dock/motion/magnification/PointerSweep.h"

#include <algorithm>
#include <cmath>

namespace varomint {

void PointerSweep::sample(double position, double now) {
    if (!std::isfinite(position) || !std::isfinite(now)) return;
    if (last_) {
        const double dt = now - last_->time;
        if (dt > 0.001) {
            const double v = std::abs(position - last_->position) / dt;
            smoothedSpeed += (v - smoothedSpeed) * (1 - std::exp(-18 * dt));
        }
    }
    last_ = Sample{position, now};
}

bool PointerSweep::registerEntry(double now) {
    entries_.push_back(now);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [now](double t) { return now - t > kEntryWindow; }),
                   entries_.end());
    return smoothedSpeed > kFastSpeed || entries_.size() > 2;
}

void PointerSweep::reset() {
    last_.reset();
    smoothedSpeed = 0;
    entries_.clear();
}

}  // namespace varomint
