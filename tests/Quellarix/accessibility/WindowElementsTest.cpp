#include "Quellarix/accessibility/AccessibilityCanary.h"
#include "Quellarix/accessibility/RemoteTokenSweepCache.h"
#include "Quellarix/accessibility/WindowElements.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/accessibility/AXUIElement.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::AXElement;
using quellarix::RemoteTokenSweepCache;

constexpr qint32 kApp = 700;

// One application whose windows are reached only through remote tokens: window 5000 + n at
// element id n, for n in `elementIDs`.
platform::sim::Scenario sweepScenario(const QList<quint64>& elementIDs, qint64 latencyMs = 0) {
    platform::sim::Scenario scenario;
    platform::sim::ApplicationState app;
    app.pid = kApp;
    app.bundleIdentifier = QStringLiteral("com.example.hidden");
    app.name = QStringLiteral("Hidden");
    app.ax.latencyMs = latencyMs;
    for (const quint64 n : elementIDs) {
        platform::sim::WindowState w;
        w.id = quint32(5000 + n);
        w.elementId = n;
        w.title = QStringLiteral("W%1").arg(n);
        w.frame = QRectF(0, 0, 400, 300);
        w.subrole = QStringLiteral("AXStandardWindow");
        w.axListed = false;
        app.windows.append(w);
    }
    scenario.applications.append(app);
    return scenario;
}

QSet<quint32> windowIDsOf(const QList<AXElement>& elements) {
    QSet<quint32> out;
    for (const AXElement& e : elements)
        if (const auto id = quellarix::windowID(e); id && *id) out.insert(**id);
    return out;
}

TEST(SweepTest, FindsAWindowThatAXWindowsLeavesOut) {
    platform::test::SimScope sim;  // Safari (523): window 1203 is not in "AXWindows"
    RemoteTokenSweepCache cache{sim.platform()};
    const auto listed = quellarix::windows(quellarix::application(523));
    ASSERT_TRUE(listed && *listed);
    EXPECT_FALSE(windowIDsOf(**listed).contains(1203));

    const QList<AXElement> all = quellarix::allWindowElements(523, {1201, 1202, 1203}, cache);
    EXPECT_EQ(windowIDsOf(all), (QSet<quint32>{1201, 1202, 1203}));
    EXPECT_EQ(cache.resumeToken(523), 0u);
    EXPECT_EQ(cache.recordedProcessCount(), 1);
}

TEST(SweepTest, NothingMissingLeavesTheCacheUntouched) {
    platform::test::SimScope sim;
    RemoteTokenSweepCache cache{sim.platform()};
    for (const QSet<quint32>& expected : {QSet<quint32>{}, QSet<quint32>{1201, 1202}}) {
        const QList<AXElement> all = quellarix::allWindowElements(523, expected, cache);
        EXPECT_EQ(windowIDsOf(all), (QSet<quint32>{1201, 1202}));
    }
    EXPECT_EQ(cache.recordedProcessCount(), 0);
}

TEST(SweepTest, AStartTokenOutOfRangeStartsAtZero) {
    platform::test::SimScope sim(sweepScenario({5}));
    const auto result = quellarix::sweepRemoteTokens(kApp, {5005}, 70000);
    EXPECT_EQ(windowIDsOf(result.found), (QSet<quint32>{5005}));
    EXPECT_TRUE(result.unreached.isEmpty());
    EXPECT_FALSE(result.nextToken);
}

TEST(SweepTest, EndsWhenEveryWantedWindowIsFound) {
    platform::test::SimScope sim(sweepScenario({3, 9, 40}));
    RemoteTokenSweepCache cache{sim.platform()};
    cache.recordSweep(kApp, std::nullopt, {77});  // one id known unreachable
    sim.exec().advance(61s);
    const auto all = quellarix::allWindowElements(kApp, {5003, 5009, 77}, cache);
    EXPECT_EQ(windowIDsOf(all), (QSet<quint32>{5003, 5009}));
    EXPECT_EQ(cache.resumeToken(kApp), 0u);
    EXPECT_EQ(cache.unreachableWindowIDs(kApp), QSet<quint32>{77});
}

TEST(SweepTest, PausesOnItsBudgetAndResumesAfterAMinute) {
    // Each probe of a window costs the application's latency; 300 windows take far longer
    // than the half-second budget, so the sweep pauses at the first clock reading.
    QList<quint64> ids;
    for (quint64 n = 1; n <= 300; ++n) ids.append(n);
    platform::test::SimScope sim(sweepScenario(ids, 5));
    RemoteTokenSweepCache cache{sim.platform()};

    const auto first = quellarix::allWindowElements(kApp, {5290}, cache);
    EXPECT_FALSE(windowIDsOf(first).contains(5290));
    EXPECT_EQ(cache.resumeToken(kApp), 255u);

    sim.exec().advance(30s);
    EXPECT_FALSE(windowIDsOf(quellarix::allWindowElements(kApp, {5290}, cache)).contains(5290));
    EXPECT_EQ(cache.resumeToken(kApp), 255u);

    sim.exec().advance(31s);
    EXPECT_TRUE(windowIDsOf(quellarix::allWindowElements(kApp, {5290}, cache)).contains(5290));
    EXPECT_EQ(cache.resumeToken(kApp), 0u);
}

TEST(SweepTest, AnEndedSweepKeepsTheHighest128Unreached) {
    platform::test::SimScope sim(sweepScenario({1}));
    RemoteTokenSweepCache cache{sim.platform()};
    QSet<quint32> missing;
    for (quint32 id = 100; id < 230; ++id) missing.insert(id);
    quellarix::allWindowElements(kApp, missing, cache);
    QSet<quint32> highest;
    for (quint32 id = 102; id < 230; ++id) highest.insert(id);
    EXPECT_EQ(cache.unreachableWindowIDs(kApp), highest);
    EXPECT_EQ(cache.pendingWindowIDs(kApp, {100, 101, 150}), (QSet<quint32>{100, 101}));
}

TEST(SweepTest, PruningDropsDeadProcessesPast512) {
    platform::test::SimScope sim(platform::sim::Scenario{});
    RemoteTokenSweepCache cache{sim.platform()};
    for (qint32 pid = 10000; pid < 10513; ++pid) {
        if (pid % 2 == 0) sim.processInfo().setProcess(pid, QStringLiteral("/bin/app"));
        cache.recordSweep(pid, 7, {});
    }
    EXPECT_EQ(cache.recordedProcessCount(), 513);
    cache.recordSweep(20000, 9, {});
    EXPECT_EQ(cache.recordedProcessCount(), 257 + 1);
    EXPECT_EQ(cache.resumeToken(10001), 0u);
    EXPECT_EQ(cache.resumeToken(10002), 7u);
    EXPECT_EQ(cache.resumeToken(20000), 9u);
}

class CanaryTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;  // Finder (180) with window 101
};

TEST_F(CanaryTest, PassesWhenFinderAnswers) { EXPECT_TRUE(quellarix::axCanaryPasses()); }

TEST_F(CanaryTest, FailsWithoutFinder) {
    ASSERT_TRUE(sim.desktop().removeApplication(180));
    EXPECT_FALSE(quellarix::axCanaryPasses());
}

TEST_F(CanaryTest, FailsOnAnotherApplicationRole) {
    sim.faults().on(QStringLiteral("ax.copyAttributeValue")).respond(platform::Value("AXWindow"));
    EXPECT_FALSE(quellarix::axCanaryPasses());
}

TEST_F(CanaryTest, FailsWhenNoWindowHasTheWindowRole) {
    sim.faults().on(QStringLiteral("ax.copyAttributeValue")).where({{"attribute", "AXRole"}}).after(1).respond(
        platform::Value("AXSheet"));
    EXPECT_FALSE(quellarix::axCanaryPasses());
}

TEST_F(CanaryTest, WaitsOneSecondForAFinderThatDoesNotAnswer) {
    sim.desktop().setApplicationResponsive(180, false);
    const auto before = sim.clock().uptime();
    EXPECT_FALSE(quellarix::axCanaryPasses());
    EXPECT_EQ(sim.clock().uptime() - before, std::chrono::duration_cast<platform::Duration>(1s));
}

}  // namespace
