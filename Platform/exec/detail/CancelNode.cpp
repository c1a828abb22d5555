#include "Platform/exec/detail/CancelNode.h"

namespace platform::detail {

void CancelNode::cancel() {
    std::map<std::uint64_t, Fn> hooks;
    {
        std::lock_guard lock(mutex_);
        if (cancelled_.exchange(true, std::memory_order_acq_rel)) return;
        hooks.swap(hooks_);
    }
    for (auto& [id, hook] : hooks) hook();
}

std::uint64_t CancelNode::addHook(Fn hook) {
    {
        std::lock_guard lock(mutex_);
        if (!cancelled_.load(std::memory_order_acquire)) {
            const std::uint64_t id = nextId_++;
            hooks_.emplace(id, std::move(hook));
            return id;
        }
    }
    hook();
    return 0;
}

void CancelNode::removeHook(std::uint64_t id) {
    if (id == 0) return;
    Fn removed;
    std::lock_guard lock(mutex_);
    auto it = hooks_.find(id);
    if (it == hooks_.end()) return;
    removed = std::move(it->second);
    hooks_.erase(it);
}

}  // namespace platform::detail
