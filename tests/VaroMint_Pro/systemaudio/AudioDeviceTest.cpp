#include "SimAudioScenario.h"

#include "VaroMint_Pro/systemwidgets/audio/AudioDevice.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceManager.h"

#include "Platform/audio/AudioSystem.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimAudioSystem.h"
#include "Platform/test/SimScope.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace varomint;
using platform::fourCharCode;
using varomint::test::kDesk;
using varomint::test::withAudio;

TEST(AudioDeviceRules, TheTransportCodeIsPrintedAsFourCharactersWithBlanksTrimmed) {
    const struct {
        quint32 code;
        const char* text;
    } cases[] = {
        {fourCharCode("bltn"), "bltn"}, {fourCharCode("usb "), "usb"}, {fourCharCode(" usb"), "usb"},
        {fourCharCode("dIn\t"), "dIn"}, {fourCharCode("    "), ""},   {0x41424344, "ABCD"},
    };
    for (const auto& c : cases) EXPECT_EQ(AudioDevice::transportText(c.code), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(AudioDevice::transportText(0).size(), 4);  // code 0 is four NULs, matching no rule
}

TEST(AudioDeviceRules, TheSymbolFollowsTheTransportThenTheBluetoothName) {
    const struct {
        const char* name;
        const char* transport;
        const char* symbol;
    } cases[] = {
        {"AirPods Max", "bltn", "laptopcomputer"},  // the transport wins over the name
        {"Studio", "hdpn", "headphones"},
        {"Living Room", "dpae", "airplayaudio"},
        {"AirPods Max", "usb", "hifispeaker.fill"},
        {"Odd", "xyzw", "hifispeaker.fill"},
        {"Blue", "", "hifispeaker.fill"},
        {"Tom's AirPods Pro", "blue", "airpodspro"},
        {"AIRPODS MAX", "btle", "airpods.max"},
        {"AirPods", "bthf", "airpods"},
        {"Boom", "blue", "headphones"},
        {"Boom", "BLUE", "hifispeaker.fill"},  // transports compare case-sensitively
    };
    for (const auto& c : cases) {
        const AudioDevice device{1, QString::fromLatin1(c.name), QString::fromLatin1(c.transport)};
        EXPECT_EQ(device.symbolName(), QString::fromLatin1(c.symbol)) << c.name << " " << c.transport;
    }
}

TEST(AudioDeviceRules, DevicesAreEqualAndHashedByAllThreeFields) {
    const AudioDevice a{1, QStringLiteral("A"), QStringLiteral("usb")};
    EXPECT_EQ(a, (AudioDevice{1, QStringLiteral("A"), QStringLiteral("usb")}));
    EXPECT_NE(a, (AudioDevice{2, QStringLiteral("A"), QStringLiteral("usb")}));
    EXPECT_NE(a, (AudioDevice{1, QStringLiteral("B"), QStringLiteral("usb")}));
    EXPECT_NE(a, (AudioDevice{1, QStringLiteral("A"), QStringLiteral("bltn")}));
    const QSet<AudioDevice> set{a, a, AudioDevice{1, QStringLiteral("A"), QStringLiteral("bltn")}};
    EXPECT_EQ(set.size(), 2);
}

class AudioDeviceManagerTest : public ::testing::Test {
protected:
    QList<quint32> ids(const QList<AudioDevice>& devices) {
        QList<quint32> out;
        for (const AudioDevice& d : devices) out.append(d.id);
        return out;
    }

    platform::test::SimScope sim{withAudio(kDesk)};
    AudioDeviceManager manager;
};

TEST_F(AudioDeviceManagerTest, EachScopeListsItsDevicesInTheSystemsOrderWithoutUnreadableOnes) {
    EXPECT_EQ(ids(manager.outputDevices()), (QList<quint32>{40, 41, 44}));
    EXPECT_EQ(ids(manager.inputDevices()), (QList<quint32>{41, 42}));
    EXPECT_EQ(manager.outputDevices().front(),
              (AudioDevice{40, QStringLiteral("MacBook Speakers"), QStringLiteral("bltn")}));
    EXPECT_EQ(manager.inputDevices().front(), (AudioDevice{41, QStringLiteral("Headset"), QStringLiteral("usb")}));
    EXPECT_EQ(manager.defaultOutputDevice()->symbolName(), QStringLiteral("laptopcomputer"));
    EXPECT_EQ(manager.outputDevices().back().symbolName(), QStringLiteral("airpods.max"));
}

TEST_F(AudioDeviceManagerTest, EveryCallAsksTheSystemAgain) {
    // Its transport cannot be read: it still lists, as a generic speaker.
    sim.audioSystem().plug({.id = 50, .name = QStringLiteral("Dock"), .transport = QString(), .output = true});
    EXPECT_EQ(ids(manager.outputDevices()), (QList<quint32>{40, 41, 44, 50}));
    EXPECT_EQ(manager.device(50)->symbolName(), QStringLiteral("hifispeaker.fill"));
    sim.audioSystem().makeNameUnreadable(41);
    EXPECT_EQ(ids(manager.outputDevices()), (QList<quint32>{40, 44, 50}));
    EXPECT_EQ(ids(manager.inputDevices()), (QList<quint32>{42}));
    sim.audioSystem().unplug(40);
    EXPECT_FALSE(ids(manager.outputDevices()).contains(40));
}

TEST_F(AudioDeviceManagerTest, ADefaultThatCannotBeReadOrNamedIsNone) {
    EXPECT_EQ(manager.defaultOutputDevice()->id, 40u);
    EXPECT_EQ(manager.defaultInputDevice()->id, 41u);
    sim.audioSystem().changeDefaultOutput(43);  // a device without a readable name
    EXPECT_EQ(manager.defaultOutputDevice(), std::nullopt);
    sim.audioSystem().changeDefaultOutput(std::nullopt);
    EXPECT_EQ(manager.defaultOutputDevice(), std::nullopt);
    sim.audioSystem().changeDefaultOutput(0);
    EXPECT_EQ(manager.defaultOutputDevice(), std::nullopt);
}

TEST_F(AudioDeviceManagerTest, SettingADefaultWritesTheSystemAndARefusalChangesNothing) {
    const AudioDevice headset = manager.outputDevices().at(1);
    manager.setDefaultOutputDevice(headset);
    EXPECT_EQ(manager.defaultOutputDevice(), headset);
    manager.setDefaultInputDevice(manager.inputDevices().at(1));
    EXPECT_EQ(manager.defaultInputDevice()->id, 42u);
    EXPECT_EQ(sim.journal().count(QStringLiteral("audio.setDefaultDevice")), 2);

    sim.audioSystem().refuseWrites(true);
    manager.setDefaultOutputDevice(manager.outputDevices().front());
    EXPECT_EQ(manager.defaultOutputDevice(), headset);
}

TEST(AudioDeviceManagerEmpty, NoDevicesGiveEmptyListsAndNoDefaults) {
    platform::test::SimScope sim{withAudio(R"({"devices": []})")};
    const AudioDeviceManager manager;
    EXPECT_TRUE(manager.outputDevices().isEmpty());
    EXPECT_TRUE(manager.inputDevices().isEmpty());
    EXPECT_EQ(manager.defaultOutputDevice(), std::nullopt);
    EXPECT_EQ(manager.defaultInputDevice(), std::nullopt);
}

}  // namespace
