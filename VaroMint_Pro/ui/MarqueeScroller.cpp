#include "VaroMint_Pro/ui/MarqueeScroller.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <algorithm>

namespace varomint {

namespace {
using Seconds = std::chrono::duration<double>;
std::chrono::nanoseconds toDuration(double seconds) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(std::max(seconds, 0.0)));
}
}  // namespace

MarqueeScroller::MarqueeScroller(platform::Platform& platform) : platform_(platform) {}

MarqueeScroller::~MarqueeScroller() = default;

std::pair<double, double> MarqueeScroller::maskStops(const Config& config) {
    const double fraction = config.maxWidth > 0 ? config.fadeLength / config.maxWidth : 0;
    return {fraction, 1 - fraction};
}

std::chrono::nanoseconds MarqueeScroller::passDuration(const Config& config) {
    return config.speed > 0 ? toDuration(passDistance(config) / config.speed) : std::chrono::nanoseconds{};
}

void MarqueeScroller::update(const Config& config) {
    if (active_ && *active_ == config) return;  // the chain goes on
    scrolling_ = false;
    active_ = config;
}

void MarqueeScroller::layout(double height) {
    if (!active_ || height <= 0) return;
    if (laidOut_ && *laidOut_ == *active_ && height == height_) return;
    laidOut_ = active_;
    height_ = height;
    // A rebuild puts the text back at rest and starts a new chain.
    restX_ = 0;
    passStart_.reset();
    scrolling_ = true;
    scheduleCycle(++generation_);
}

void MarqueeScroller::scheduleCycle(quint64 generation) {
    if (!scrolling_ || !windowVisible_ || generation != generation_ || !active_) return;
    platform_.executor().main().postAfter(toDuration(active_->delay), [this, generation, weak = std::weak_ptr<bool>(alive_)] {
        if (weak.lock()) runCycle(generation);
    });
}

void MarqueeScroller::runCycle(quint64 generation) {
    if (!scrolling_ || !windowVisible_ || generation != generation_ || !active_) return;
    passStart_ = platform_.clock().uptime();
    platform_.executor().main().postAfter(passDuration(*active_), [this, generation, weak = std::weak_ptr<bool>(alive_)] {
        if (weak.lock()) finishCycle(generation);
    });
}

void MarqueeScroller::finishCycle(quint64 generation) {
    if (generation != generation_) return;  // an abandoned pass
    // The pass's animation has run to its end.
    passStart_.reset();
    restX_ = active_ ? -passDistance(*active_) : 0;
    if (!scrolling_) return;
    restX_ = 0;
    scheduleCycle(generation);
}

void MarqueeScroller::setWindowVisible(bool visible) {
    if (visible == windowVisible_) return;
    windowVisible_ = visible;
    ++generation_;
    if (!visible) {
        // The pass under way is abandoned: the text goes back to rest at once.
        passStart_.reset();
        restX_ = 0;
        return;
    }
    if (scrolling_ && active_) scheduleCycle(generation_);
}

void MarqueeScroller::leaveWindow() { scrolling_ = false; }

double MarqueeScroller::offset() const {
    if (!passStart_ || !active_) return restX_;
    const std::chrono::nanoseconds duration = passDuration(*active_);
    const double distance = passDistance(*active_);
    if (duration.count() <= 0) return -distance;
    const double t = double((platform_.clock().uptime() - *passStart_).count()) / double(duration.count());
    return -distance * std::clamp(t, 0.0, 1.0);
}

}  // namespace varomint
