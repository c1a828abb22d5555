#include "Platform/exec/detail/SyncGate.h"

namespace platform::detail {

namespace {
class Opener {
public:
    explicit Opener(std::shared_ptr<SyncGate> gate, void (*open)(SyncGate&)) : gate_(std::move(gate)), open_(open) {}
    Opener(Opener&& other) noexcept : gate_(std::move(other.gate_)), open_(other.open_) {}
    Opener& operator=(Opener&&) = delete;
    ~Opener() { fire(); }
    void fire() {
        if (auto gate = std::move(gate_)) open_(*gate);
    }

private:
    std::shared_ptr<SyncGate> gate_;
    void (*open_)(SyncGate&);
};
}  // namespace

Fn SyncGate::wrap(const std::shared_ptr<SyncGate>& gate, Fn work) {
    Opener opener(gate, [](SyncGate& g) { g.open(); });
    return [opener = std::move(opener), work = std::move(work)]() mutable {
        work();
        opener.fire();
    };
}

void SyncGate::wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [&] { return open_; });
}

void SyncGate::open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    opened_.notify_all();
}

}  // namespace platform::detail
