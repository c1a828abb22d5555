#include "Platform/input/LocalMonitors.h"

#include "Platform/input/Constants.h"

namespace platform {

Subscription LocalMonitors::add(quint64 mask, Input::LocalHandler handler) {
    auto token = std::make_shared<Subscription::Token>();
    std::lock_guard lock(mutex_);
    monitors_.push_back({mask, std::move(handler), token});
    return Subscription(token);
}

bool LocalMonitors::dispatch(const NSEventData& event) {
    std::vector<Monitor> snapshot;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(monitors_, [](const Monitor& m) { return !m.token->isActive(); });
        snapshot = monitors_;
    }
    // A monitor may hand on an altered event; the later ones see what it returned.
    NSEventData current = event;
    for (const Monitor& m : snapshot) {
        if (!m.token->isActive() || !(m.mask & eventMaskFor(current.type))) continue;
        std::optional<NSEventData> next = m.handler(current);
        if (!next) return true;
        current = *next;
    }
    return false;
}

}  // namespace platform
