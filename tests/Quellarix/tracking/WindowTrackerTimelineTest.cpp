#include "TrackerFixture.h"

#include "Platform/exec/Executor.h"

#include <string>
#include <vector>

namespace tracking_test {
namespace {

using quellarix::WindowEvent;
using ms = std::chrono::milliseconds;

// One short line per event, so a timeline reads as a list.
QString describe(const WindowEvent& event) {
    return std::visit(
        [](const auto& e) -> QString {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, WindowEvent::WindowAppeared>)
                return QStringLiteral("appeared %1").arg(e.window.id);
            else if constexpr (std::is_same_v<T, WindowEvent::WindowDisappeared>)
                return QStringLiteral("disappeared %1").arg(e.windowID);
            else if constexpr (std::is_same_v<T, WindowEvent::WindowChanged>)
                return QStringLiteral("changed %1").arg(e.window.id);
            else if constexpr (std::is_same_v<T, WindowEvent::WindowActivityDetected>)
                return QStringLiteral("activity %1").arg(e.pid);
            else if constexpr (std::is_same_v<T, WindowEvent::PreviewCaptured>)
                return QStringLiteral("preview %1").arg(e.windowID);
            else if constexpr (std::is_same_v<T, WindowEvent::NotificationBannerChanged>)
                return QStringLiteral("banner");
            else if constexpr (std::is_same_v<T, WindowEvent::SystemWoke>)
                return QStringLiteral("woke");
            else
                return QStringLiteral("recovered");
        },
        event.payload);
}

class TrackerTimelineTest : public TrackerTest {
protected:
    std::vector<std::string> timeline() const {
        std::vector<std::string> lines;
        for (const auto& event : events) lines.push_back(describe(event).toStdString());
        return lines;
    }
    // The timeline without the activity hints.
    std::vector<std::string> storeTimeline() const {
        std::vector<std::string> lines;
        for (const auto& event : events) {
            const QString line = describe(event);
            if (!line.startsWith(QLatin1String("activity"))) lines.push_back(line.toStdString());
        }
        return lines;
    }
};

constexpr qint32 kNotes = 800;

// A session: launch, two windows, minimize, close, sleep and wake, with the store after each.
TEST_F(TrackerTimelineTest, SessionFromLaunchToWake) {
    startSettled();
    ASSERT_EQ(storedIDs(412), (std::vector<quint32>{901, 902}));

    sim.desktop().launchApplication(app(kNotes, "com.example.Notes"));
    advance(1s);
    EXPECT_TRUE(storedIDs(kNotes).empty());
    sim.desktop().openWindow(kNotes, window(8001, "First"));
    sim.desktop().openWindow(kNotes, window(8002, "Second"));
    advance(1s);
    std::vector<std::string> appeared = storeTimeline();
    std::sort(appeared.begin(), appeared.end());
    EXPECT_EQ(appeared, (std::vector<std::string>{"appeared 8001", "appeared 8002"}));
    EXPECT_EQ(storedIDs(kNotes), (std::vector<quint32>{8001, 8002}));

    clearRecords();
    sim.desktop().setWindowMinimized(8001, true);
    advance(1s);
    EXPECT_EQ(storeTimeline(), (std::vector<std::string>{"changed 8001"}));
    EXPECT_TRUE(stored(kNotes, 8001)->isMinimized);
    EXPECT_FALSE(stored(kNotes, 8002)->isMinimized);

    clearRecords();
    sim.desktop().closeWindow(8002);
    advance(2s);
    EXPECT_EQ(timeline(), (std::vector<std::string>{"activity 800", "disappeared 8002"}));
    EXPECT_EQ(storedIDs(kNotes), (std::vector<quint32>{8001}));

    // While the wake cooldown drops creations, destructions and moves, Mail gains a window,
    // loses one and moves one; the recovery scan brings the store up to date with one report
    // per application (appeared before changed), then its purge reports the closed window.
    // Notes' minimized window is rediscovered as no longer visible.
    clearRecords();
    sim.desktop().systemSleep(60s);
    sim.exec().runUntilIdle();
    sim.desktop().openWindow(412, window(903, "Late"));
    sim.desktop().closeWindow(902);
    sim.desktop().setWindowFrame(901, QRectF(40, 60, 1000, 640));
    advance(20s);
    EXPECT_EQ(storeTimeline(), (std::vector<std::string>{"woke", "appeared 903", "changed 901", "disappeared 902",
                                                         "changed 8001", "recovered"}));
    EXPECT_FALSE(stored(kNotes, 8001)->isVisible);
    EXPECT_EQ(storedIDs(412), (std::vector<quint32>{901, 903}));
    EXPECT_EQ(stored(412, 901)->bounds, QRectF(40, 60, 1000, 640));
    EXPECT_EQ(storedIDs(kNotes), (std::vector<quint32>{8001}));
    EXPECT_TRUE(stored(kNotes, 8001)->isMinimized);
}

// Watcher retries of an application whose launch is the only attach: it stops being a regular
// application before its launch re-track, so no track attaches again. The parameter is the
// retry at which the application starts accepting a watcher; 0: never.
class WatchRetryTest : public TrackerTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr qint32 kStubborn = 720;

    void launchRefusing() {
        stubborn = app(kStubborn, "com.example.Stubborn", {window(7201, "Main")});
        stubborn.ax.refuses = {QStringLiteral("AXWindowCreated")};
        sim.desktop().launchApplication(stubborn);
        launchedAt = elapsed();
        sim.exec().runUntilIdle();
        sim.desktop().setActivationPolicy(kStubborn, platform::Application::ActivationPolicy::accessory);
        stubborn.policy = platform::Application::ActivationPolicy::accessory;
    }
    void acceptWatchers() {
        stubborn.ax.refuses = {};
        sim.desktop().updateApplication(stubborn);
    }

    platform::sim::ApplicationState stubborn;
    ms launchedAt{};
};

// Retry n runs 2^(n-1) s after the previous attempt: 1, 3, 7, 15 and 31 s after the launch.
constexpr ms kRetryAt[] = {1000ms, 3000ms, 7000ms, 15000ms, 31000ms};

TEST_P(WatchRetryTest, RetriesAfterOneTwoFourEightAndSixteenSeconds) {
    const int acceptingFrom = GetParam();
    startSettled();
    launchRefusing();
    if (acceptingFrom > 0) {
        advance(kRetryAt[acceptingFrom - 1] - 500ms);  // after the attempt before it failed
        acceptWatchers();
    }
    advance(40s);
    EXPECT_EQ(countLogs("AX watcher setup deferred", "pid=720"), 1);
    if (acceptingFrom > 0) {
        const auto attached =
            logTimes("AX watcher attached on retry", QStringLiteral("pid=720, attempt=%1").arg(acceptingFrom));
        ASSERT_EQ(attached.size(), 1u);
        EXPECT_NEAR(double((attached[0] - launchedAt).count()), double(kRetryAt[acceptingFrom - 1].count()), 20);
        EXPECT_EQ(countLogs("AX watcher setup abandoned after 5 attempts"), 0);
    } else {
        const auto abandoned = logTimes("AX watcher setup abandoned after 5 attempts", "pid=720");
        ASSERT_EQ(abandoned.size(), 1u);
        EXPECT_NEAR(double((abandoned[0] - launchedAt).count()), double(kRetryAt[4].count()), 20);
        EXPECT_EQ(countLogs("AX watcher attached on retry"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Attempts, WatchRetryTest, ::testing::Values(1, 2, 3, 4, 5, 0),
                         [](const auto& paramInfo) {
                             return paramInfo.param ? "acceptsAtRetry" + std::to_string(paramInfo.param) : std::string("never");
                         });

// Accessibility events as the tracker merges them: one window moved three times, 150 ms apart
// so the watcher delivers each (100 ms settle), lands once the geometry key is quiet for 0.3 s,
// each move applied in arrival order.
TEST_F(TrackerTimelineTest, MovesOfOneWindowLandTogetherAfterTheQuietPeriod) {
    startSettled();
    const QRectF start = stored(412, 901)->bounds;
    const ms first = elapsed();
    for (int i = 1; i <= 3; ++i) {
        sim.desktop().setWindowFrame(901, start.translated(10 * i, 0));
        advance(150ms);
    }
    const ms last = first + 300ms;
    advance(last + 350ms - elapsed());  // delivered at +100 ms, quiet until +400 ms
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(stored(412, 901)->bounds, start);

    advance(100ms);
    const auto changed = eventsOf<WindowEvent::WindowChanged>();
    ASSERT_EQ(changed.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(changed[i].window.bounds, start.translated(10 * (i + 1), 0));
        EXPECT_NEAR(double((eventTimes[i] - last).count()), 400, 10);
    }
    EXPECT_EQ(stored(412, 901)->bounds, start.translated(30, 0));
}

// Titles coalesce: the first change starts a 0.3 s cycle that reads the title then; a change
// during the cycle only asks for one more cycle, which finds nothing new.
TEST_F(TrackerTimelineTest, TitleChangesCoalesceIntoOneUpdatePerCycle) {
    startSettled();
    const ms first = elapsed();
    sim.desktop().setWindowTitle(901, QStringLiteral("One"));
    advance(150ms);
    sim.desktop().setWindowTitle(901, QStringLiteral("Two"));
    advance(2s);
    auto changed = eventsOf<WindowEvent::WindowChanged>();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].window.title, QStringLiteral("Two"));
    EXPECT_NEAR(double((eventTimes[0] - first).count()), 400, 10);  // delivered at 100 ms, + 0.3 s
    EXPECT_EQ(stored(412, 901)->title, QStringLiteral("Two"));

    const ms later = elapsed();
    sim.desktop().setWindowTitle(901, QStringLiteral("Three"));
    advance(1s);
    changed = eventsOf<WindowEvent::WindowChanged>();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1].window.title, QStringLiteral("Three"));
    EXPECT_NEAR(double((eventTimes[1] - later).count()), 400, 10);
}

// Minimize notifications of two windows of one application, delivered apart but within the
// quiet period, land together: one update per window, in arrival order.
TEST_F(TrackerTimelineTest, MinimizesOfTwoWindowsLandTogether) {
    startSettled();
    const ms first = elapsed();
    sim.desktop().setWindowMinimized(902, true);
    advance(200ms);
    sim.desktop().setWindowMinimized(901, true);
    advance(1s);
    std::vector<quint32> order;
    std::vector<ms> at;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto* changed = std::get_if<WindowEvent::WindowChanged>(&events[i].payload);
        if (!changed || !changed->window.isMinimized) continue;
        order.push_back(changed->window.id);
        at.push_back(eventTimes[i]);
    }
    ASSERT_EQ(order, (std::vector<quint32>{902, 901}));
    EXPECT_EQ(at[0], at[1]);
    EXPECT_NEAR(double((at[0] - first).count()), 600, 10);  // second delivered at 300 ms, + 0.3 s
    EXPECT_TRUE(stored(412, 901)->isMinimized && stored(412, 902)->isMinimized);
}

}  // namespace
}  // namespace tracking_test
