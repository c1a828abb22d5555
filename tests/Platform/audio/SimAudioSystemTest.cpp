#include "Platform/audio/AudioSystem.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimAudioSystem.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::AudioDeviceId;
using platform::AudioListenTarget;
using platform::AudioScope;
using platform::fourCharCode;
using platform::sim::Scenario;

Scenario withAudio(const char* audio) {
    const auto scenario =
        Scenario::parse(QByteArray(R"({"format": "varomint-sim-scenario/1", "audio": )") + audio + "}");
    if (!scenario) ADD_FAILURE() << scenario.error().toStdString();
    return scenario.value_or(Scenario{});
}

constexpr const char* kDesk = R"({"devices": [
    {"id": 40, "name": "MacBook Speakers", "transport": "bltn", "output": true, "volume": 0.5},
    {"id": 41, "name": "Headset", "transport": "usb", "output": true, "input": true, "volume": 0.25, "mute": true},
    {"id": 42, "name": "Microphone", "transport": "bltn", "input": true},
    {"id": 43, "transport": "blue", "output": true}],
  "defaultOutput": 40})";

// The desk's devices through the platform, with the listeners' deliveries counted.
class SimAudioSystemTest : public ::testing::Test {
protected:
    platform::AudioSystem& audio() { return sim.platform().audioSystem(); }
    platform::Subscription count(AudioListenTarget target, int& counter) {
        platform::Queue& main = sim.platform().executor().main();
        return audio().addListener(target, main, [&counter, &main] {
            EXPECT_TRUE(main.isCurrent());
            ++counter;
        });
    }
    qint64 lastStatus(const QString& kind) {
        const auto entries = sim.journal().entries(kind);
        return entries.isEmpty() ? -1 : entries.back().fields.value(QStringLiteral("status")).toInteger().value_or(-1);
    }

    platform::test::SimScope sim{withAudio(kDesk)};
};

TEST_F(SimAudioSystemTest, TheScenariosDevicesAreReadInOrder) {
    EXPECT_EQ(audio().deviceIds(), (QList<AudioDeviceId>{40, 41, 42, 43}));
    struct Row {
        AudioDeviceId id;
        bool output, input;
        std::optional<QString> name;
        std::optional<quint32> transport;
        std::optional<float> volume;
        std::optional<bool> mute;
    };
    const Row rows[] = {
        {40, true, false, "MacBook Speakers", fourCharCode("bltn"), 0.5f, false},
        {41, true, true, "Headset", fourCharCode("usb "), 0.25f, true},
        {42, false, true, "Microphone", fourCharCode("bltn"), std::nullopt, std::nullopt},
        {43, true, false, std::nullopt, fourCharCode("blue"), 0.0f, false},
        {99, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(audio().hasStreams(r.id, AudioScope::output), r.output) << r.id;
        EXPECT_EQ(audio().hasStreams(r.id, AudioScope::input), r.input) << r.id;
        EXPECT_EQ(audio().name(r.id), r.name) << r.id;
        EXPECT_EQ(audio().transportType(r.id), r.transport) << r.id;
        EXPECT_EQ(audio().volume(r.id), r.volume) << r.id;
        EXPECT_EQ(audio().mute(r.id), r.mute) << r.id;
    }
    EXPECT_EQ(audio().defaultDevice(AudioScope::output), 40u);
    EXPECT_EQ(audio().defaultDevice(AudioScope::input), 41u) << "the first device with input";
}

TEST_F(SimAudioSystemTest, WritesChangeTheDevicesAreJournalledAndHeardOnce) {
    int volumes = 0, mutes = 0, defaults = 0;
    const auto v = count(AudioListenTarget::volume(41), volumes);
    const auto m = count(AudioListenTarget::mute(41), mutes);
    const auto d = count(AudioListenTarget::defaultOutput(), defaults);

    EXPECT_EQ(audio().setVolume(41, 0.8f), platform::kAudioNoError);
    EXPECT_EQ(audio().setVolume(41, 0.8f), platform::kAudioNoError) << "the same volume again is no change";
    EXPECT_EQ(audio().setMute(41, false), platform::kAudioNoError);
    EXPECT_EQ(audio().setDefaultDevice(AudioScope::output, 41), platform::kAudioNoError);
    EXPECT_EQ(audio().setVolume(41, 7.0f), platform::kAudioNoError);
    EXPECT_EQ(volumes + mutes + defaults, 0) << "listeners run on their queue, not inside the write";
    sim.exec().runUntilIdle();

    EXPECT_EQ(volumes, 2) << "0.8, then held to 1";
    EXPECT_EQ(mutes, 1);
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(audio().volume(41), 1.0f);
    EXPECT_EQ(audio().mute(41), false);
    EXPECT_EQ(audio().defaultDevice(AudioScope::output), 41u);
    EXPECT_EQ(sim.journal().count(QStringLiteral("audio.setVolume")), 3);
    const auto set = sim.journal().entries(QStringLiteral("audio.setDefaultDevice"));
    ASSERT_EQ(set.size(), 1);
    EXPECT_EQ(set[0].fields.value(QStringLiteral("scope")).toString(), QStringLiteral("output"));
    EXPECT_EQ(set[0].fields.value(QStringLiteral("id")).toInteger(), 41);
    EXPECT_EQ(set[0].fields.value(QStringLiteral("status")).toInteger(), platform::kAudioNoError);
}

TEST_F(SimAudioSystemTest, WritesThatCannotApplyAnswerAnErrorAndChangeNothing) {
    int defaults = 0, volumes = 0;
    const auto d = count(AudioListenTarget::defaultOutput(), defaults);
    const auto v = count(AudioListenTarget::volume(40), volumes);

    EXPECT_EQ(audio().setDefaultDevice(AudioScope::output, 42), platform::kAudioUnknownProperty) << "input only";
    EXPECT_EQ(lastStatus(QStringLiteral("audio.setDefaultDevice")), platform::kAudioUnknownProperty);
    EXPECT_EQ(audio().setDefaultDevice(AudioScope::input, 40), platform::kAudioUnknownProperty) << "output only";
    EXPECT_EQ(audio().setDefaultDevice(AudioScope::output, 99), platform::kAudioBadDevice);
    EXPECT_EQ(audio().setVolume(42, 0.5f), platform::kAudioUnknownProperty);
    EXPECT_EQ(audio().setVolume(40, std::numeric_limits<float>::quiet_NaN()), platform::kAudioIllegalOperation);

    sim.audioSystem().refuseWrites(true);
    EXPECT_EQ(audio().setDefaultDevice(AudioScope::output, 41), platform::kAudioIllegalOperation);
    EXPECT_EQ(audio().setVolume(40, 0.9f), platform::kAudioIllegalOperation);
    EXPECT_EQ(lastStatus(QStringLiteral("audio.setVolume")), platform::kAudioIllegalOperation);
    EXPECT_EQ(audio().setMute(40, true), platform::kAudioIllegalOperation);
    EXPECT_EQ(lastStatus(QStringLiteral("audio.setMute")), platform::kAudioIllegalOperation);
    sim.exec().runUntilIdle();

    EXPECT_EQ(defaults + volumes, 0);
    EXPECT_EQ(audio().defaultDevice(AudioScope::output), 40u);
    EXPECT_EQ(audio().defaultDevice(AudioScope::input), 41u);
    EXPECT_EQ(audio().volume(40), 0.5f);
    EXPECT_EQ(audio().mute(40), false);

    sim.audioSystem().refuseWrites(false);
    EXPECT_EQ(audio().setMute(40, true), platform::kAudioNoError);
    EXPECT_EQ(audio().mute(40), true);
}

TEST_F(SimAudioSystemTest, HotPlugMovesTheDefaultAndTellsItsListeners) {
    int defaults = 0;
    const auto d = count(AudioListenTarget::defaultOutput(), defaults);
    sim.audioSystem().plug({.id = 50, .name = QStringLiteral("Dock"), .transport = QStringLiteral("usb"),
                            .output = true, .volume = 0.4});
    EXPECT_EQ(audio().deviceIds().back(), 50u);
    EXPECT_EQ(audio().volume(50), 0.4f);

    sim.audioSystem().unplug(41);
    sim.exec().runUntilIdle();
    EXPECT_EQ(defaults, 0) << "the default output stayed";
    EXPECT_EQ(audio().defaultDevice(AudioScope::input), 42u) << "the input default moved on";

    sim.audioSystem().unplug(40);
    sim.exec().runUntilIdle();
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(audio().defaultDevice(AudioScope::output), 43u);
    EXPECT_FALSE(audio().hasStreams(40, AudioScope::output));

    sim.audioSystem().unplug(43);
    sim.audioSystem().unplug(50);
    sim.exec().runUntilIdle();
    EXPECT_EQ(defaults, 3);
    EXPECT_FALSE(audio().defaultDevice(AudioScope::output));
}

TEST_F(SimAudioSystemTest, AnotherProgramsChangesAreHeardAndCancelledListenersHearNothing) {
    int volumes = 0, mutes = 0, defaults = 0;
    auto v = count(AudioListenTarget::volume(40), volumes);
    const auto m = count(AudioListenTarget::mute(40), mutes);
    const auto d = count(AudioListenTarget::defaultOutput(), defaults);
    sim.audioSystem().changeVolume(40, 0.7f);
    sim.audioSystem().changeMute(41, false);  // another device's mute
    sim.audioSystem().changeDefaultOutput(0);
    sim.exec().runUntilIdle();
    EXPECT_EQ(volumes, 1);
    EXPECT_EQ(mutes, 0);
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(audio().volume(40), 0.7f);
    EXPECT_EQ(sim.journal().count(QStringLiteral("audio.setVolume")), 0);

    v.cancel();
    sim.audioSystem().changeVolume(40, 0.1f);
    sim.exec().runUntilIdle();
    EXPECT_EQ(volumes, 1);
}

TEST_F(SimAudioSystemTest, ADefaultOfDeviceZeroAndUnreadableNamesReadAsSuch) {
    sim.audioSystem().changeDefaultOutput(0);
    EXPECT_EQ(audio().defaultDevice(AudioScope::output), 0u);
    EXPECT_FALSE(audio().name(0));
    sim.audioSystem().makeNameUnreadable(40);
    EXPECT_FALSE(audio().name(40));
    EXPECT_EQ(audio().transportType(40), fourCharCode("bltn")) << "only the name is lost";
}

TEST(SimAudioScenarioTest, AScenarioWithoutAudioHasNoDevices) {
    platform::test::SimScope sim;
    platform::AudioSystem& audio = sim.platform().audioSystem();
    EXPECT_TRUE(audio.deviceIds().isEmpty());
    EXPECT_FALSE(audio.defaultDevice(AudioScope::output));
    EXPECT_FALSE(audio.defaultDevice(AudioScope::input));
}

TEST(SimAudioScenarioTest, ImpossibleAudioRecordsAreRefusedByPath) {
    const struct {
        const char* audio;
        const char* message;
    } cases[] = {
        {R"({"devices": [{"id": 1, "transport": "bltnx"}]})", "audio.devices[0].transport"},
        {R"({"devices": [{"id": 1, "transport": "bl\u00e9"}]})", "audio.devices[0].transport"},
        {R"({"devices": [{"id": 1, "volume": 1.5}]})", "audio.devices[0].volume"},
        {R"({"devices": [{"id": 1}, {"id": 1}]})", "audio.devices[1]"},
        {R"({"devices": [{"id": -1}]})", "audio.devices[0].id"},
        {R"({"devices": [{"name": "No id"}]})", "audio.devices[0]"},
        {R"({"defaultOutput": "40"})", "audio.defaultOutput"},
    };
    for (const auto& c : cases) {
        const auto scenario =
            Scenario::parse(QByteArray(R"({"format": "varomint-sim-scenario/1", "audio": )") + c.audio + "}");
        ASSERT_FALSE(scenario) << c.audio;
        EXPECT_TRUE(scenario.error().startsWith(QString::fromUtf8(c.message))) << qPrintable(scenario.error());
    }
}

}  // namespace
