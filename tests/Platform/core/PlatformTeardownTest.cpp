// Tearing a platform down while its areas still talk to the executor.

#include "Platform/core/Platform.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/notifications/DistributedNotifications.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

// Tells whether the executor it stands for still exists.
class TrackedExecutor final : public Executor {
public:
    TrackedExecutor(VirtualClock& clock, std::shared_ptr<bool> alive) : inner_(clock), alive_(std::move(alive)) {
        *alive_ = true;
    }
    ~TrackedExecutor() override { *alive_ = false; }

    Queue& main() override { return inner_.main(); }
    Queue& global(QoS qos) override { return inner_.global(qos); }
    Queue& serial(const QString& label, QoS qos) override { return inner_.serial(label, qos); }
    Queue* currentQueue() const override { return inner_.currentQueue(); }
    const Clock& clock() const override { return inner_.clock(); }
    Subscription addBeforeWaitingObserver(int order, Fn observer) override {
        return inner_.addBeforeWaitingObserver(order, std::move(observer));
    }
    void shutdown() override { inner_.shutdown(); }

private:
    VirtualExecutor inner_;
    std::shared_ptr<bool> alive_;
};

// An area whose own thread may post right up to its destruction, as the X11 areas' event
// threads do.
class PostingArea final : public DistributedNotifications {
public:
    PostingArea(Executor& executor, std::shared_ptr<bool> executorAlive, bool& sawExecutor)
        : executor_(executor), executorAlive_(std::move(executorAlive)), sawExecutor_(sawExecutor) {}
    ~PostingArea() override {
        sawExecutor_ = *executorAlive_;
        if (sawExecutor_) executor_.serial(QStringLiteral("test.late")).post([] {});
    }
    Subscription observe(const QString&, Queue&, Cb<QString>) override { return {}; }

private:
    Executor& executor_;
    std::shared_ptr<bool> executorAlive_;
    bool& sawExecutor_;
};

TEST(PlatformTeardown, AreasLeftToTheImplicitTeardownStillFindTheExecutor) {
    auto alive = std::make_shared<bool>(false);
    bool sawExecutor = false;
    {
        auto clock = std::make_unique<VirtualClock>();
        Platform::Areas areas;
        areas.executor = std::make_unique<TrackedExecutor>(*clock, alive);
        areas.distributedNotifications = std::make_unique<PostingArea>(*areas.executor, alive, sawExecutor);
        areas.clock = std::move(clock);
        Platform platform(std::move(areas));
    }
    EXPECT_TRUE(sawExecutor);
    EXPECT_FALSE(*alive);
}

}  // namespace
