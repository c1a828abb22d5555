#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/widgets/stack/WidgetAutoReturnTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

class AutoReturnTimer : public ::testing::Test {
protected:
    AutoReturnTimer() {
        timer->setOnReturn([this] { ++returns; });
    }

    platform::test::SimScope sim;
    std::unique_ptr<WidgetAutoReturnTimer> timer = std::make_unique<WidgetAutoReturnTimer>();
    int returns = 0;
};

TEST_F(AutoReturnTimer, FreshTimerIsIdle) {
    const WidgetAutoReturnTimer fresh;
    EXPECT_FALSE(fresh.isActive());
    EXPECT_EQ(fresh.startDate(), WidgetAutoReturnTimer::distantPast());
    EXPECT_LT(fresh.startDate().date().year(), 2);
    EXPECT_EQ(fresh.duration(), 0);
    EXPECT_FALSE(fresh.task().isValid());
}

TEST_F(AutoReturnTimer, ExpiresOnceAfterItsDuration) {
    timer->start(5);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->duration(), 5);
    EXPECT_EQ(timer->startDate(), sim.clock().now());
    sim.exec().advance(4900ms);
    EXPECT_EQ(returns, 0);
    sim.exec().advance(100ms);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(timer->isActive());
    // The finished countdown stays until the next start or cancel; its values stay too.
    EXPECT_TRUE(timer->task().isValid());
    EXPECT_EQ(timer->duration(), 5);
    sim.exec().advance(20s);
    EXPECT_EQ(returns, 1);
}

TEST_F(AutoReturnTimer, RestartFiresOnceADelayAfterTheSecondStart) {
    timer->start(5);
    sim.exec().advance(3s);
    timer->start(5);
    sim.exec().advance(4s);
    EXPECT_EQ(returns, 0);
    sim.exec().advance(1s);
    EXPECT_EQ(returns, 1);
    sim.exec().advance(10s);
    EXPECT_EQ(returns, 1);
}

TEST_F(AutoReturnTimer, CancelStopsAtOnce) {
    timer->start(5);
    sim.exec().advance(2s);
    timer->cancel();
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(timer->task().isValid());
    sim.exec().advance(10s);
    EXPECT_EQ(returns, 0);
}

TEST_F(AutoReturnTimer, ZeroDurationExpiresOnTheNextTurn) {
    timer->start(0);
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(timer->isActive());
    sim.exec().runUntilIdle();
    EXPECT_EQ(returns, 1);
}

TEST_F(AutoReturnTimer, ExpiryCallsTheClosureSetLast) {
    int second = 0;
    timer->start(1);
    timer->setOnReturn([&] { ++second; });
    sim.exec().advance(1s);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(second, 1);

    timer->setOnReturn({});
    timer->start(1);
    sim.exec().advance(1s);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(second, 1);
}

TEST_F(AutoReturnTimer, DestroyedTimerLeavesItsCountdownHarmless) {
    timer->start(1);
    timer.reset();
    sim.exec().advance(2s);
    EXPECT_EQ(returns, 0);
}

TEST_F(AutoReturnTimer, SignalsOnlyRealChanges) {
    int active = 0, duration = 0, task = 0, onReturn = 0;
    QObject::connect(timer.get(), &WidgetAutoReturnTimer::isActiveChanged, [&] { ++active; });
    QObject::connect(timer.get(), &WidgetAutoReturnTimer::durationChanged, [&] { ++duration; });
    QObject::connect(timer.get(), &WidgetAutoReturnTimer::taskChanged, [&] { ++task; });
    QObject::connect(timer.get(), &WidgetAutoReturnTimer::onReturnChanged, [&] { ++onReturn; });

    timer->cancel();  // idle already: nothing changes
    EXPECT_EQ(active + duration + task, 0);
    timer->start(5);
    timer->start(5);  // same duration; a new task and the flag dropped and raised again
    EXPECT_EQ(duration, 1);
    EXPECT_EQ(active, 3);
    EXPECT_EQ(task, 3);
    timer->setOnReturn([] {});
    timer->setOnReturn([] {});
    EXPECT_EQ(onReturn, 2);
}

}  // namespace
