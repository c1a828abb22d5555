#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/nowplaying/NowPlaying.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimNowPlaying.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::TrackReport;
using platform::sim::Scenario;

Scenario musicScenario() {
    const auto scenario = Scenario::parse(R"({"format": "varomint-sim-scenario/1", "name": "music",
        "applications": [{"pid": 530, "bundleIdentifier": "org.example.Music", "name": "Music"}],
        "nowPlaying": {"bundleIdentifier": "org.example.Music", "title": "Track One", "artist": "Ada",
                       "duration": 215, "elapsed": 20, "rate": 1, "playing": true}})");
    if (!scenario) ADD_FAILURE() << scenario.error().toStdString();
    return scenario.value_or(Scenario{});
}

// The simulated player, listened to as the media service does; each report noted with its queue.
class SimNowPlayingTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge().setTrackHandler([this](std::optional<TrackReport> report) {
            const platform::Queue* queue = sim.platform().executor().currentQueue();
            queues.push_back(queue ? queue->label() : QString());
            reports.push_back(std::move(report));
        });
    }
    platform::NowPlaying& bridge() { return sim.platform().nowPlaying(); }

    platform::test::SimScope sim{musicScenario()};
    std::vector<std::optional<TrackReport>> reports;
    QStringList queues;
};

TEST_F(SimNowPlayingTest, TheScenariosTrackIsTheFirstReportOnTheEventsQueue) {
    sim.exec().runUntilIdle();
    EXPECT_TRUE(reports.empty()) << "nothing before listening starts";

    bridge().startListening();
    sim.exec().runUntilIdle();

    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0]);
    const TrackReport& r = *reports[0];
    EXPECT_EQ(r.title, "Track One");
    EXPECT_EQ(r.artist, "Ada");
    EXPECT_EQ(r.bundleIdentifier, "org.example.Music");
    EXPECT_EQ(r.applicationName, "Music");
    EXPECT_EQ(r.processIdentifier, 530);
    EXPECT_EQ(r.durationMicros, 215e6);
    EXPECT_EQ(r.elapsedSeconds, 20.0);
    EXPECT_EQ(r.playbackRate, 1.0);
    EXPECT_TRUE(r.playing);
    EXPECT_EQ(queues, QStringList{"platform.sim.events"});

    sim.exec().advance(10s);
    EXPECT_EQ(bridge().elapsedEstimate(r), 30.0);
}

TEST_F(SimNowPlayingTest, ATestChangesTheTrackOrEndsIt) {
    bridge().startListening();
    TrackReport next;
    next.title = QStringLiteral("Track Two");
    next.playing = false;
    next.elapsedSeconds = 5;
    sim.nowPlaying().report(next);
    sim.nowPlaying().report(std::nullopt);
    sim.exec().runUntilIdle();

    ASSERT_EQ(reports.size(), 3u);
    ASSERT_TRUE(reports[1]);
    EXPECT_EQ(reports[1]->title, "Track Two");
    EXPECT_FALSE(reports[2]) << "the player went away";

    bridge().stopListening();
    sim.nowPlaying().report(next);
    sim.exec().runUntilIdle();
    EXPECT_EQ(reports.size(), 3u) << "nothing arrives once listening stopped";
    EXPECT_EQ(sim.nowPlaying().current()->title, "Track Two");
}

TEST_F(SimNowPlayingTest, CommandsAreJournalled) {
    struct Case {
        std::function<void(platform::NowPlaying&)> command;
        const char* kind;
        platform::ValueMap fields;
    };
    const Case cases[] = {
        {[](auto& b) { b.togglePlayPause(); }, "nowPlaying.togglePlayPause", {}},
        {[](auto& b) { b.nextTrack(); }, "nowPlaying.nextTrack", {}},
        {[](auto& b) { b.previousTrack(); }, "nowPlaying.previousTrack", {}},
        {[](auto& b) { b.stop(); }, "nowPlaying.stop", {}},
        {[](auto& b) { b.setPosition(83); }, "nowPlaying.setPosition", {{"seconds", 83.0}}},
        {[](auto& b) { b.togglePlayPause(QStringLiteral("org.example.Music")); }, "nowPlaying.togglePlayPause",
         {{"bundleIdentifier", "org.example.Music"}}},
    };
    for (const Case& c : cases) {
        sim.journal().clear();
        c.command(bridge());
        const auto entries = sim.journal().entries();
        ASSERT_EQ(entries.size(), 1) << c.kind;
        EXPECT_EQ(entries[0].kind, c.kind);
        EXPECT_EQ(entries[0].fields, c.fields) << c.kind;
    }
    EXPECT_TRUE(bridge().canTogglePlayPause(QStringLiteral("org.example.Music")));
    EXPECT_FALSE(bridge().canTogglePlayPause(QStringLiteral("org.example.Other")));
}

TEST(SimNowPlayingScenario, NegativeTimesAreRefused) {
    for (const char* key : {"duration", "elapsed", "rate"}) {
        const auto scenario = Scenario::parse(QByteArray(R"({"format": "varomint-sim-scenario/1", "nowPlaying": {")") +
                                              key + R"(": -1}})");
        ASSERT_FALSE(scenario) << key;
        EXPECT_TRUE(scenario.error().startsWith(QStringLiteral("nowPlaying.") + key)) << scenario.error().toStdString();
    }
}

}  // namespace
