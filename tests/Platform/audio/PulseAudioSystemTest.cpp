#include "Platform/test/PrivatePulseServer.h"

#include "Platform/audio/AudioSystem.h"
#include "Platform/audio/PulseAudioSystem.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>

namespace {

using platform::AudioDeviceId;
using platform::AudioListenTarget;
using platform::AudioScope;
using platform::fourCharCode;
using platform::PulseAudioSystem;
using platform::test::PrivatePulseServer;
using platform::test::pumpUntil;

// The percentages pactl shows for a sink's channels.
QList<int> channelPercents(const QString& pactlVolume) {
    QList<int> percents;
    static const QRegularExpression percent(QStringLiteral("(\\d+)%"));
    for (auto it = percent.globalMatch(pactlVolume.section(u'\n', 0, 0)); it.hasNext();)
        percents.append(it.next().captured(1).toInt());
    return percents;
}

// A daemon with two null sinks and a null source, and the program's view of it.
class PulseAudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.error().isEmpty()) << qPrintable(server.error());
        audio = PulseAudioSystem::connect(QStringLiteral("VaroMint Pro tests"));
        ASSERT_TRUE(audio) << "the daemon does not take the connection";
    }
    void TearDown() override {
        audio.reset();
        sim.exec().runUntilIdle();
    }

    std::optional<AudioDeviceId> deviceNamed(const QString& name) const {
        for (AudioDeviceId id : audio->deviceIds())
            if (audio->name(id) == name) return id;
        return std::nullopt;
    }
    AudioDeviceId require(const QString& name) const {
        const auto id = deviceNamed(name);
        EXPECT_TRUE(id) << "no device named " << qPrintable(name);
        return id.value_or(0);
    }
    // Counts the deliveries of `target` on the main queue.
    platform::Subscription count(AudioListenTarget target, std::atomic<int>& counter) {
        platform::Queue& main = sim.platform().executor().main();
        return audio->addListener(target, main, [&counter, &main] {
            EXPECT_TRUE(main.isCurrent());
            ++counter;
        });
    }
    bool waitFor(const std::function<bool()>& done) {
        return pumpUntil(done, [this] { sim.exec().runUntilIdle(); });
    }

    platform::test::SimScope sim;
    PrivatePulseServer server{{{QStringLiteral("alpha"), QStringLiteral("Alpha")},
                               {QStringLiteral("beta"), QStringLiteral("Beta")}},
                              {QStringLiteral("mic")}};
    std::unique_ptr<PulseAudioSystem> audio;
};

TEST_F(PulseAudioSystemTest, SinksAreOutputsAndSourcesInputsWithoutTheSinksMonitors) {
    const QList<AudioDeviceId> ids = audio->deviceIds();
    ASSERT_EQ(ids.size(), 3) << "two sinks and the null source; the monitors are left out";
    QStringList outputs, inputs;
    for (AudioDeviceId id : ids) {
        EXPECT_GE(id, 2u) << "0 is no device and 1 the system";
        const QString name = audio->name(id).value_or(QStringLiteral("?"));
        if (audio->hasStreams(id, AudioScope::output)) outputs << name;
        if (audio->hasStreams(id, AudioScope::input)) inputs << name;
        EXPECT_EQ(audio->transportType(id), fourCharCode("virt")) << qPrintable(name);
    }
    EXPECT_EQ(outputs, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_NE(inputs[0], QStringLiteral("?"));
    EXPECT_EQ(QSet<AudioDeviceId>(ids.begin(), ids.end()).size(), 3) << "ids are unique across sinks and sources";
}

TEST_F(PulseAudioSystemTest, UnknownDevicesReadAsNothingAndRefuseWrites) {
    for (AudioDeviceId id : {0u, 1u, 9999u}) {
        EXPECT_FALSE(audio->name(id)) << id;
        EXPECT_FALSE(audio->transportType(id)) << id;
        EXPECT_FALSE(audio->volume(id)) << id;
        EXPECT_FALSE(audio->mute(id)) << id;
        EXPECT_FALSE(audio->hasStreams(id, AudioScope::output)) << id;
        EXPECT_NE(audio->setVolume(id, 0.5f), platform::kAudioNoError) << id;
        EXPECT_NE(audio->setMute(id, true), platform::kAudioNoError) << id;
        EXPECT_NE(audio->setDefaultDevice(AudioScope::output, id), platform::kAudioNoError) << id;
    }
}

TEST_F(PulseAudioSystemTest, TheDefaultOutputIsSetReadBackAndHeardOf) {
    const AudioDeviceId alpha = require(QStringLiteral("Alpha"));
    const AudioDeviceId beta = require(QStringLiteral("Beta"));
    EXPECT_EQ(audio->defaultDevice(AudioScope::output), alpha) << "the first sink loaded is the default";
    std::atomic<int> changes = 0;
    const auto subscription = count(AudioListenTarget::defaultOutput(), changes);

    EXPECT_EQ(audio->setDefaultDevice(AudioScope::output, beta), platform::kAudioNoError);
    EXPECT_EQ(audio->defaultDevice(AudioScope::output), beta);
    EXPECT_EQ(server.pactl({QStringLiteral("get-default-sink")}).value_or(QString()).trimmed(), "beta");
    EXPECT_TRUE(waitFor([&] { return changes == 1; }));

    // Another program moves it back.
    ASSERT_TRUE(server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("alpha")}));
    EXPECT_TRUE(waitFor([&] { return changes == 2; }));
    EXPECT_EQ(audio->defaultDevice(AudioScope::output), alpha);
}

TEST_F(PulseAudioSystemTest, AnInputIsNoOutputDefaultAndTheDefaultInputIsItsOwn) {
    const AudioDeviceId beta = require(QStringLiteral("Beta"));
    AudioDeviceId mic = 0;
    for (AudioDeviceId id : audio->deviceIds())
        if (audio->hasStreams(id, AudioScope::input)) mic = id;
    ASSERT_NE(mic, 0u);
    EXPECT_EQ(audio->setDefaultDevice(AudioScope::output, mic), platform::kAudioBadDevice);
    EXPECT_EQ(audio->setDefaultDevice(AudioScope::input, beta), platform::kAudioBadDevice);
    EXPECT_EQ(audio->setDefaultDevice(AudioScope::input, mic), platform::kAudioNoError);
    EXPECT_EQ(audio->defaultDevice(AudioScope::input), mic);
    EXPECT_EQ(server.pactl({QStringLiteral("get-default-source")}).value_or(QString()).trimmed(), "mic");
    EXPECT_FALSE(audio->volume(mic)) << "volume and mute belong to outputs";
}

TEST_F(PulseAudioSystemTest, VolumeIsWrittenReadBackAndEachListenerHearsOnlyItsProperty) {
    const AudioDeviceId alpha = require(QStringLiteral("Alpha"));
    std::atomic<int> volumes = 0, mutes = 0;
    const auto volumeSub = count(AudioListenTarget::volume(alpha), volumes);
    const auto muteSub = count(AudioListenTarget::mute(alpha), mutes);

    EXPECT_EQ(audio->setVolume(alpha, 0.5f), platform::kAudioNoError);
    EXPECT_NEAR(audio->volume(alpha).value_or(-1), 0.5, 0.001);
    EXPECT_EQ(channelPercents(server.pactl({QStringLiteral("get-sink-volume"), QStringLiteral("alpha")}).value_or("")),
              (QList<int>{50, 50}));
    EXPECT_TRUE(waitFor([&] { return volumes == 1; }));

    EXPECT_EQ(audio->mute(alpha), false);
    EXPECT_EQ(audio->setMute(alpha, true), platform::kAudioNoError);
    EXPECT_EQ(audio->mute(alpha), true);
    EXPECT_TRUE(server.pactl({QStringLiteral("get-sink-mute"), QStringLiteral("alpha")}).value_or("").contains("yes"));
    EXPECT_TRUE(waitFor([&] { return mutes == 1; }));
    EXPECT_EQ(volumes, 1) << "a mute change is no volume change";
}

TEST_F(PulseAudioSystemTest, VolumeIsTheChannelsAverageAndIsSetKeepingTheBalance) {
    const AudioDeviceId alpha = require(QStringLiteral("Alpha"));
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("alpha"), QStringLiteral("40%"),
                              QStringLiteral("80%")}));
    EXPECT_NEAR(audio->volume(alpha).value_or(-1), 0.6, 0.001);

    EXPECT_EQ(audio->setVolume(alpha, 0.3f), platform::kAudioNoError);
    EXPECT_EQ(channelPercents(server.pactl({QStringLiteral("get-sink-volume"), QStringLiteral("alpha")}).value_or("")),
              (QList<int>{20, 40}));
    EXPECT_NEAR(audio->volume(alpha).value_or(-1), 0.3, 0.001);

    // Out of range is held to the ends; not a number is refused and changes nothing.
    EXPECT_EQ(audio->setVolume(alpha, 3.0f), platform::kAudioNoError);
    EXPECT_NEAR(audio->volume(alpha).value_or(-1), 1.0, 0.001);
    EXPECT_NE(audio->setVolume(alpha, std::numeric_limits<float>::quiet_NaN()), platform::kAudioNoError);
    EXPECT_NEAR(audio->volume(alpha).value_or(-1), 1.0, 0.001);
    EXPECT_EQ(audio->setVolume(alpha, -1.0f), platform::kAudioNoError);
    EXPECT_EQ(audio->volume(alpha), 0.0f);
    // From silence every channel gets the volume.
    EXPECT_EQ(audio->setVolume(alpha, 0.25f), platform::kAudioNoError);
    EXPECT_EQ(channelPercents(server.pactl({QStringLiteral("get-sink-volume"), QStringLiteral("alpha")}).value_or("")),
              (QList<int>{25, 25}));
}

TEST_F(PulseAudioSystemTest, AnotherProgramsChangeIsHeardAndACancelledListenerHearsNothing) {
    const AudioDeviceId alpha = require(QStringLiteral("Alpha"));
    const AudioDeviceId beta = require(QStringLiteral("Beta"));
    std::atomic<int> betaMutes = 0, alphaVolumes = 0, alphaMutes = 0;
    const auto betaSub = count(AudioListenTarget::mute(beta), betaMutes);
    auto alphaSub = count(AudioListenTarget::volume(alpha), alphaVolumes);
    const auto alphaMuteSub = count(AudioListenTarget::mute(alpha), alphaMutes);

    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-mute"), QStringLiteral("beta"), QStringLiteral("1")}));
    EXPECT_TRUE(waitFor([&] { return betaMutes == 1; }));
    EXPECT_EQ(audio->mute(beta), true);

    alphaSub.cancel();
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("alpha"), QStringLiteral("30%")}));
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-mute"), QStringLiteral("alpha"), QStringLiteral("1")}));
    // The mute came after the volume, so once it is heard the volume would have been too.
    EXPECT_TRUE(waitFor([&] { return alphaMutes == 1; }));
    EXPECT_EQ(alphaVolumes, 0);
    EXPECT_EQ(betaMutes, 1) << "alpha's changes are not beta's";
}

TEST_F(PulseAudioSystemTest, ASinkLoadedLaterIsListedAndFollowed) {
    ASSERT_TRUE(server.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                              QStringLiteral("sink_name=gamma"), QStringLiteral("sink_properties=device.description=Gamma")}));
    ASSERT_TRUE(waitFor([&] { return deviceNamed(QStringLiteral("Gamma")).has_value(); }));
    const AudioDeviceId gamma = require(QStringLiteral("Gamma"));
    EXPECT_TRUE(audio->hasStreams(gamma, AudioScope::output));
    EXPECT_EQ(audio->deviceIds().size(), 4);

    std::atomic<int> volumes = 0;
    const auto subscription = count(AudioListenTarget::volume(gamma), volumes);
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("gamma"), QStringLiteral("10%")}));
    EXPECT_TRUE(waitFor([&] { return volumes == 1; }));
    EXPECT_NEAR(audio->volume(gamma).value_or(-1), 0.1, 0.001);
}

TEST_F(PulseAudioSystemTest, AServerThatGoesAwayLeavesNoDevicesAndRefusesWrites) {
    const AudioDeviceId alpha = require(QStringLiteral("Alpha"));
    server.stop();
    // The connection notices on its own thread; until then a read may still be answered.
    EXPECT_TRUE(waitFor([&] { return audio->deviceIds().isEmpty(); }));
    EXPECT_FALSE(audio->name(alpha));
    EXPECT_FALSE(audio->defaultDevice(AudioScope::output));
    EXPECT_FALSE(audio->volume(alpha));
    EXPECT_NE(audio->setVolume(alpha, 0.5f), platform::kAudioNoError);
    EXPECT_NE(audio->setMute(alpha, true), platform::kAudioNoError);
    EXPECT_NE(audio->setDefaultDevice(AudioScope::output, alpha), platform::kAudioNoError);
}

TEST_F(PulseAudioSystemTest, AServerThatRestartsIsReachedAgainAndItsDevicesAreBack) {
    ASSERT_TRUE(deviceNamed(QStringLiteral("Alpha")));
    std::atomic<int> defaultChanges = 0;
    const platform::Subscription listening = count(AudioListenTarget::defaultOutput(), defaultChanges);
    server.stop();
    ASSERT_TRUE(waitFor([&] { return audio->deviceIds().isEmpty(); }));
    ASSERT_TRUE(server.start()) << qPrintable(server.error());
    const int beforeComing = defaultChanges;
    ASSERT_TRUE(waitFor([&] { return deviceNamed(QStringLiteral("Alpha")).has_value(); }));
    const AudioDeviceId alpha = require(QStringLiteral("Alpha"));
    EXPECT_EQ(audio->setVolume(alpha, 0.5f), platform::kAudioNoError);
    EXPECT_NEAR(audio->volume(alpha).value_or(-1), 0.5f, 0.01f);
    // The default output's listeners hear of the server coming back.
    EXPECT_TRUE(waitFor([&] { return defaultChanges > beforeComing; }));
}

TEST_F(PulseAudioSystemTest, AHungServerFailsEveryCallWithoutWaitingForItAndIsUsedAgainOnceItAnswers) {
    const AudioDeviceId alpha = require(QStringLiteral("Alpha"));
    server.pause();
    // Should a call wait for the server, it is let go long after, and the calls show it.
    std::optional<PrivatePulseServer::HangGuard> guard(std::in_place, server);
    EXPECT_NE(audio->setVolume(alpha, 0.25f), platform::kAudioNoError);
    EXPECT_FALSE(audio->volume(alpha));
    EXPECT_TRUE(audio->deviceIds().isEmpty());
    EXPECT_NE(audio->setMute(alpha, true), platform::kAudioNoError);
    EXPECT_FALSE(guard->letGo()) << "a call waited for the hung server";
    guard.reset();
    server.resume();
    EXPECT_TRUE(waitFor([&] { return audio->setVolume(alpha, 0.25f) == platform::kAudioNoError; }));
    EXPECT_NEAR(audio->volume(alpha).value_or(-1), 0.25f, 0.01f);
}

TEST(PulseAudioSystemConnectTest, AServerThatStartsAfterTheProgramIsReached) {
    PrivatePulseServer server{{{QStringLiteral("late"), QStringLiteral("Late")}}};
    ASSERT_TRUE(server.error().isEmpty()) << qPrintable(server.error());
    server.stop();
    platform::test::SimScope sim;
    const auto audio = PulseAudioSystem::connect(QStringLiteral("VaroMint Pro tests"));
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->deviceIds().isEmpty());
    EXPECT_FALSE(audio->defaultDevice(AudioScope::output));
    ASSERT_TRUE(server.start()) << qPrintable(server.error());
    EXPECT_TRUE(pumpUntil([&] { return audio->defaultDevice(AudioScope::output).has_value(); },
                          [&] { sim.exec().runUntilIdle(); }));
    EXPECT_EQ(audio->name(audio->defaultDevice(AudioScope::output).value_or(0)), QStringLiteral("Late"));
}

}  // namespace
