#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// What a run loop does each time it has run its ready work and is about to wait for more: the
// observers, lowest order first (equal orders as they were added), each time. Thread of the
// loop only.
class BeforeWaitingObservers {
public:
    // Runs `observer` before every wait until the subscription is cancelled.
    Subscription add(int order, Fn observer);
    // Runs every observer once; one added meanwhile first runs the next time.
    void run();
    bool isEmpty() const;

private:
    struct Entry {
        int order;
        std::uint64_t seq;
        std::shared_ptr<Subscription::Token> token;
        std::shared_ptr<Fn> observer;
    };
    void prune();

    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace platform
