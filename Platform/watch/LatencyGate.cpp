#include "Platform/watch/LatencyGate.h"

#include "Platform/exec/Queue.h"
#include "Platform/exec/WorkItem.h"

namespace platform {

struct LatencyGate::State : std::enable_shared_from_this<State> {
    Queue& queue;
    Duration latency;
    Cb<> pass;
    bool windowOpen = false;
    bool pending = false;
    WorkItem windowEnd;

    State(Queue& q, Duration l, Cb<> p) : queue(q), latency(l), pass(std::move(p)) {}

    void openWindow() {
        windowOpen = true;
        windowEnd = queue.postAfter(latency, [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->closeWindow();
        });
    }

    void closeWindow() {
        windowOpen = false;
        if (!pending) return;
        pending = false;
        openWindow();  // before passing, so a change made by the receiver waits its turn
        pass();
    }
};

LatencyGate::LatencyGate(Queue& queue, Duration latency, Cb<> pass)
    : state_(std::make_shared<State>(queue, latency, std::move(pass))) {}

LatencyGate::~LatencyGate() { state_->windowEnd.cancel(); }

void LatencyGate::change() {
    if (state_->windowOpen) {
        state_->pending = true;
        return;
    }
    state_->openWindow();
    state_->pass();
}

}  // namespace platform
