#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Continuation.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"

#include <QDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;
using platform::Continuation;
using platform::Platform;
using platform::test::SimScope;

using Kept = std::shared_ptr<std::optional<Continuation<void>>>;

platform::Task<void> awaitContinuation(Kept keep) {
    // Named first: g++ 12 mishandles a lambda temporary passed inside a co_await expression.
    auto start = [keep](Continuation<void> c) { *keep = std::move(c); };
    (void)co_await platform::withContinuation<void>(start);
}

TEST(SimScope, InstallsAFreshPlatformAndRestoresThePreviousOne) {
    Platform* const outside = &Platform::current();
    {
        SimScope outer;
        Platform* const mine = &Platform::current();
        EXPECT_NE(mine, outside);
        EXPECT_EQ(&outer.platform(), mine);
        EXPECT_EQ(&Platform::current().clock(), &outer.clock());
        EXPECT_EQ(Platform::current().simulator(), &outer.desktop());
        {
            SimScope inner{"two-displays"};
            EXPECT_NE(&Platform::current(), mine);
            EXPECT_EQ(inner.desktop().scenarioName(), "two-displays");
        }
        EXPECT_EQ(&Platform::current(), mine);
    }
    EXPECT_EQ(&Platform::current(), outside);
}

TEST(SimScope, RunsOnTheScenariosVirtualTimeAndProcess) {
    SimScope sim{"two-displays"};
    EXPECT_EQ(sim.clock().now(), QDateTime(QDate(2025, 3, 14), QTime(8, 30), Qt::UTC));
    EXPECT_EQ(sim.platform().processInfo().processIdentifier(), 700);
    const auto own = sim.platform().bundles().mainBundle();
    EXPECT_EQ(own.bundlePath(), "/Applications/VaroMint Pro.app");
    EXPECT_EQ(sim.platform().defaults().standard().name(), own.bundleIdentifier().value());
    int ran = 0;
    sim.exec().main().postAfter(300ms, [&] { ++ran; });
    sim.exec().advance(299ms);
    EXPECT_EQ(ran, 0);
    sim.exec().advance(1ms);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(sim.clock().now(), QDateTime(QDate(2025, 3, 14), QTime(8, 30), Qt::UTC).addMSecs(300));
}

TEST(SimScope, LeftoverWorkIsDroppedQuietlyUnlessIdleWasExpected) {
    auto witness = std::make_shared<int>(0);
    {
        SimScope sim;
        sim.exec().main().postAfter(1s, [witness] { ++*witness; });
    }
    EXPECT_EQ(witness.use_count(), 1);  // destroyed, not run
    EXPECT_EQ(*witness, 0);

    EXPECT_NONFATAL_FAILURE(
        {
            SimScope sim;
            sim.expectIdle();
            sim.exec().main().postAfter(1s, [] {});
        },
        "1 work items left over");
}

TEST(SimScope, SuspendedTasksFailOnlyWhenIdleWasExpected) {
    auto keep = std::make_shared<std::optional<Continuation<void>>>();
    EXPECT_NONFATAL_FAILURE(
        {
            SimScope sim;
            sim.expectIdle();
            platform::spawn(sim.exec().main(), awaitContinuation(keep));
            sim.exec().runUntilIdle();
        },
        "1 tasks left suspended");
    EXPECT_EQ(keep.use_count(), 1);  // the frame went, and with it its references
    keep->reset();  // after its executor is gone: nothing to report to
}

TEST(SimScope, MisusesFailTheTest) {
    struct Case {
        const char* what;
        std::function<void(SimScope&)> misuse;
        const char* message;
    };
    const Case cases[] = {
        {"sync onto the running queue",
         [](SimScope& sim) {
             platform::Queue& q = sim.exec().serial("com.quellarix.ax");
             q.post([&q] { q.sync([] {}); });
             sim.exec().runUntilIdle();
         },
         "sync onto \"com.quellarix.ax\" from its own queue"},
        {"double resume",
         [](SimScope& sim) {
             auto keep = std::make_shared<std::optional<Continuation<void>>>();
             platform::spawn(sim.exec().main(), awaitContinuation(keep));
             sim.exec().runUntilIdle();
             (*keep)->resume();
             (*keep)->resume();
             sim.exec().runUntilIdle();
         },
         "resumed more than once"},
        {"unknown fault point", [](SimScope& sim) { sim.faults().on("fs.reed").fail(); }, "unknown fault point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NONFATAL_FAILURE(
            {
                SimScope sim;
                c.misuse(sim);
            },
            c.message);
    }
}

TEST(SimScope, AScenarioThatDoesNotLoadFailsAndLeavesAnEmptyDesktop) {
    EXPECT_NONFATAL_FAILURE(
        {
            SimScope sim{"no-such-scenario"};
            EXPECT_TRUE(sim.desktop().applications().isEmpty());
        },
        "no-such-scenario");
}

TEST(SimScope, TheSandboxGoesWithTheScope) {
    QString sandbox;
    {
        SimScope sim;
        sandbox = sim.sandbox();
        EXPECT_TRUE(QDir(sandbox + "/Users/me").exists());
    }
    EXPECT_FALSE(QDir(sandbox).exists());
}

}  // namespace
