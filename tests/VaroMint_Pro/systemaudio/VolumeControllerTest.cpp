#include "SimAudioScenario.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceChangeObserver.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeControllerScroll.h"

#include "Platform/audio/AudioSystem.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimAudioSystem.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>

using namespace std::chrono_literals;

namespace {

using namespace varomint;
using varomint::test::kDesk;
using varomint::test::withAudio;

// The desk's speakers (40, volume 0.5) are the default output.
class VolumeControllerTest : public ::testing::Test {
protected:
    platform::sim::SimAudioSystem& audio() { return sim.audioSystem(); }
    void settle() { sim.exec().runUntilIdle(); }
    void setSensitivity(double sensitivity) {
        ASSERT_TRUE(Defaults::standard().set(SettingsKeys::volumeScrollSensitivity(), sensitivity));
    }

    platform::test::SimScope sim{withAudio(kDesk)};
    VolumeController controller{sim.platform()};
};

TEST_F(VolumeControllerTest, ItStartsOnTheDefaultOutputsVolumeAndMute) {
    EXPECT_EQ(controller.currentDeviceID(), 40u);
    EXPECT_FLOAT_EQ(controller.volume(), 0.5f);
    EXPECT_FALSE(controller.isMuted());
    EXPECT_FALSE(controller.isScrollActive());
}

TEST_F(VolumeControllerTest, TheSymbolFollowsTheThresholdsAndTheMute) {
    const struct {
        float volume;
        bool muted;
        const char* symbol;
    } cases[] = {
        {0.0f, false, "speaker.slash.fill"},    {0.01f, false, "speaker.wave.1.fill"},
        {0.329f, false, "speaker.wave.1.fill"}, {0.33f, false, "speaker.wave.2.fill"},
        {0.659f, false, "speaker.wave.2.fill"}, {0.66f, false, "speaker.wave.3.fill"},
        {1.0f, false, "speaker.wave.3.fill"},   {0.8f, true, "speaker.slash.fill"},
    };
    for (const auto& c : cases) {
        audio().changeVolume(40, c.volume);
        audio().changeMute(40, c.muted);
        settle();
        EXPECT_FLOAT_EQ(controller.volume(), c.volume);
        EXPECT_EQ(controller.symbolName(), QString::fromLatin1(c.symbol)) << c.volume << " muted " << c.muted;
    }
}

TEST_F(VolumeControllerTest, SetVolumeClampsWritesTheDeviceAndPublishesEvenWhenRefused) {
    const struct {
        float asked;
        float stored;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        audio().changeVolume(40, 0.6f);
        settle();
        int changed = 0;
        const auto counting = QObject::connect(&controller, &VolumeController::changed, [&changed] { ++changed; });
        controller.setVolume(c.asked);
        QObject::disconnect(counting);
        EXPECT_FLOAT_EQ(float(*audio().volume(40)), c.stored) << c.asked;
        EXPECT_FLOAT_EQ(controller.volume(), c.stored) << c.asked;
        EXPECT_EQ(changed, 1) << c.asked;
    }

    // A refused write still shows the asked value until the device's own value comes back.
    audio().refuseWrites(true);
    controller.setVolume(0.9f);
    controller.toggleMute();
    EXPECT_FLOAT_EQ(controller.volume(), 0.9f);
    EXPECT_TRUE(controller.isMuted());
    EXPECT_FLOAT_EQ(float(*audio().volume(40)), 0.0f);
    EXPECT_EQ(audio().mute(40), false);
}

TEST_F(VolumeControllerTest, ScrollStepsByDeltaOrTickScaledBySensitivityAndARisingStepUnmutes) {
    const struct {
        double sensitivity;
        double delta;
        bool precise;
        float from;
        bool muted;
        bool applied;
        float volume;
        bool mutedAfter;
    } cases[] = {
        {1, 0.1, true, 0.5f, false, false, 0.5f, false},  // 0.0005: too small
        {1, 10, true, 0.5f, false, true, 0.55f, false},
        {1, -10, true, 0.5f, false, true, 0.45f, false},
        {1, 1, false, 0.5f, false, true, 0.53f, false},   // one wheel tick
        {1, -4, false, 0.5f, false, true, 0.47f, false},  // a tick is a tick, whatever its size
        {1, 0, false, 0.5f, false, true, 0.47f, false},   // a wheel event of 0 counts as down
        {2, 1, false, 0.5f, false, true, 0.56f, false},
        {0.03, 1, false, 0.5f, false, false, 0.5f, false},  // 0.0009
        {1, 1, false, 0.99f, false, true, 1.0f, false},
        {1, -1, false, 0.01f, false, true, 0.0f, false},
        {1, 1, false, 0.5f, true, true, 0.53f, false},    // rising unmutes
        {1, -1, false, 0.5f, true, true, 0.47f, true},    // falling leaves it muted
    };
    for (const auto& c : cases) {
        setSensitivity(c.sensitivity);
        audio().changeVolume(40, c.from);
        audio().changeMute(40, c.muted);
        controller.endScrollInteraction();
        settle();
        EXPECT_EQ(controller.handleScroll(c.delta, c.precise), c.applied) << c.delta << " at " << c.sensitivity;
        EXPECT_NEAR(controller.volume(), c.volume, 1e-5) << c.delta;
        EXPECT_NEAR(*audio().volume(40), c.volume, 1e-5) << c.delta;
        EXPECT_EQ(controller.isMuted(), c.mutedAfter) << c.delta;
        EXPECT_EQ(audio().mute(40), c.mutedAfter) << c.delta;
        EXPECT_EQ(controller.isScrollActive(), c.applied) << c.delta;
    }
}

TEST_F(VolumeControllerTest, ScrollActiveLastsUntilThePauseAfterTheLastStepOrTheEnd) {
    ASSERT_TRUE(controller.handleScroll(1, false));
    sim.exec().advance(1000ms);
    ASSERT_TRUE(controller.handleScroll(1, false));
    sim.exec().advance(1000ms);
    EXPECT_TRUE(controller.isScrollActive());  // 2 s after the first, 1 s after the last
    EXPECT_FALSE(controller.handleScroll(0.1, true));
    sim.exec().advance(500ms);
    EXPECT_FALSE(controller.isScrollActive());  // the ignored step kept no reset away

    ASSERT_TRUE(controller.handleScroll(1, false));
    int changed = 0;
    QObject::connect(&controller, &VolumeController::changed, [&changed] { ++changed; });
    controller.endScrollInteraction();
    EXPECT_FALSE(controller.isScrollActive());
    EXPECT_EQ(changed, 1);
    controller.endScrollInteraction();  // not active: only the task is cleared
    sim.exec().advance(2000ms);
    EXPECT_EQ(changed, 1);
}

TEST_F(VolumeControllerTest, ScrollActiveAnimatesAtTheGlobalSpeedAndNotAtFour) {
    const struct {
        double speed;
        std::optional<double> response;
    } cases[] = {{1, 0.15}, {2, 0.075}, {4, std::nullopt}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), c.speed));
        controller.endScrollInteraction();
        std::optional<std::optional<double>> seen;
        const auto watching = QObject::connect(&controller, &VolumeController::changed, [&] {
            if (controller.isScrollActive() && !seen) {
                const auto& spring = controller.changeAnimation();
                seen = spring ? std::optional(spring->response()) : std::nullopt;
            }
        });
        ASSERT_TRUE(controller.handleScroll(1, false));
        QObject::disconnect(watching);
        ASSERT_TRUE(seen.has_value()) << c.speed;
        ASSERT_EQ(seen->has_value(), c.response.has_value()) << c.speed;
        if (c.response) {
            EXPECT_NEAR(**seen, *c.response, 1e-9) << c.speed;
        }
    }
}

TEST_F(VolumeControllerTest, TheStackScrollDrivesTheControllerAndEndsItsInteraction) {
    VolumeControllerScroll scroll(controller);
    EXPECT_TRUE(scroll.handleScroll(true, 10));
    EXPECT_NEAR(*audio().volume(40), 0.55, 1e-5);
    EXPECT_TRUE(scroll.handleScroll(false, -1));
    EXPECT_NEAR(*audio().volume(40), 0.52, 1e-5);
    scroll.endScrollInteraction();
    EXPECT_FALSE(controller.isScrollActive());
}

TEST_F(VolumeControllerTest, ASwitchOfTheDefaultOutputMovesTheListenersToTheNewDevice) {
    audio().changeDefaultOutput(41);
    settle();
    EXPECT_EQ(controller.currentDeviceID(), 41u);
    EXPECT_FLOAT_EQ(controller.volume(), 0.25f);
    EXPECT_TRUE(controller.isMuted());

    audio().changeVolume(40, 0.9f);  // the old device is no longer heard
    settle();
    EXPECT_FLOAT_EQ(controller.volume(), 0.25f);
    audio().changeVolume(41, 0.7f);
    audio().changeMute(41, false);
    settle();
    EXPECT_FLOAT_EQ(controller.volume(), 0.7f);
    EXPECT_FALSE(controller.isMuted());
    controller.setVolume(0.3f);
    EXPECT_FLOAT_EQ(float(*audio().volume(41)), 0.3f);
    EXPECT_FLOAT_EQ(float(*audio().volume(40)), 0.9f);
}

TEST_F(VolumeControllerTest, WithoutADefaultOutputNothingIsReadAndAPlugBringsItBack) {
    audio().unplug(41);
    audio().unplug(44);
    audio().unplug(43);
    audio().unplug(40);
    settle();
    EXPECT_EQ(controller.currentDeviceID(), 0u);
    EXPECT_FALSE(controller.isAvailable());
    EXPECT_FLOAT_EQ(controller.volume(), 0.5f);  // the last value stands
    controller.setVolume(0.7f);
    EXPECT_FLOAT_EQ(controller.volume(), 0.7f);
    EXPECT_EQ(sim.journal().entries(QStringLiteral("audio.setVolume")).back().fields.value(QStringLiteral("id")).toInteger(),
              0);

    audio().plug({.id = 60, .name = QStringLiteral("Dock"), .transport = QStringLiteral("usb"), .output = true,
                  .volume = 0.2});
    audio().changeDefaultOutput(60);
    settle();
    EXPECT_EQ(controller.currentDeviceID(), 60u);
    EXPECT_FLOAT_EQ(controller.volume(), 0.2f);
}

class AudioDeviceChangeObserverTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{withAudio(kDesk)};
};

TEST_F(AudioDeviceChangeObserverTest, TheCallbackRunsOnALaterTurnAfterEachDefaultChange) {
    int calls = 0;
    const AudioDeviceChangeObserver observer([&calls] { ++calls; });
    // Heard just after the observer's own listener, in the same turn as the system's notice.
    QList<int> callsAtNotice;
    const platform::Subscription probe = sim.platform().audioSystem().addListener(
        platform::AudioListenTarget::defaultOutput(), sim.platform().executor().main(),
        [&] { callsAtNotice.append(calls); });
    sim.audioSystem().changeDefaultOutput(41);
    sim.exec().runUntilIdle();
    EXPECT_EQ(callsAtNotice, QList<int>{0});
    EXPECT_EQ(calls, 1);
    sim.audioSystem().changeVolume(41, 0.1f);  // not a default change
    sim.audioSystem().unplug(41);              // the default moves away
    sim.exec().runUntilIdle();
    EXPECT_EQ(calls, 2);
}

TEST_F(AudioDeviceChangeObserverTest, AReleasedObserverRunsNothingEvenWithANoticeUnderWay) {
    int calls = 0;
    auto observer = std::make_unique<AudioDeviceChangeObserver>([&calls] { ++calls; });
    // Released between the system's notice and the observer's queued turn.
    const platform::Subscription release = sim.platform().audioSystem().addListener(
        platform::AudioListenTarget::defaultOutput(), sim.platform().executor().main(), [&] { observer.reset(); });
    sim.audioSystem().changeDefaultOutput(41);
    sim.exec().runUntilIdle();
    sim.audioSystem().changeDefaultOutput(40);
    sim.exec().runUntilIdle();
    EXPECT_EQ(calls, 0);
}

}  // namespace
