#include "Platform/exec/BeforeWaitingObservers.h"

#include <algorithm>

namespace platform {

Subscription BeforeWaitingObservers::add(int order, Fn observer) {
    prune();
    auto token = std::make_shared<Subscription::Token>();
    const Entry entry{order, nextSeq_++, token, std::make_shared<Fn>(std::move(observer))};
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry, [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    entries_.insert(at, entry);
    return Subscription(std::move(token));
}

void BeforeWaitingObservers::run() {
    prune();
    // A copy: observers may add or cancel observers while they run.
    const std::vector<Entry> now = entries_;
    for (const Entry& e : now)
        if (e.token->isActive()) (*e.observer)();
}

bool BeforeWaitingObservers::isEmpty() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.token->isActive(); });
}

void BeforeWaitingObservers::prune() {
    std::erase_if(entries_, [](const Entry& e) { return !e.token->isActive(); });
}

}  // namespace platform
