#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceChangeObserver.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceManager.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/test/PrivatePulseServer.h"
#include "Platform/test/SimScope.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace varomint;
using platform::test::PrivatePulseServer;
using platform::test::pumpUntil;

// The first channel's percentage in pactl's volume text.
std::optional<int> firstPercent(const std::optional<QString>& pactlVolume) {
    static const QRegularExpression percent(QStringLiteral("(\\d+)%"));
    const QRegularExpressionMatch match = percent.match(pactlVolume.value_or(QString()));
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

// The program's audio on a daemon of the test's own with two sinks and a source.
class PulseAudioDevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.error().isEmpty()) << qPrintable(server.error());
        sim = std::make_unique<platform::test::SimScope>(platform::sim::SimPlatform::Options{
            .pulseServer = server.address()});
    }
    void TearDown() override {
        if (sim) sim->exec().runUntilIdle();
        sim.reset();
    }
    bool waitFor(const std::function<bool()>& done) {
        return pumpUntil(done, [this] { sim->exec().runUntilIdle(); });
    }
    std::optional<QString> pactl(const QStringList& arguments) const { return server.pactl(arguments); }
    QString defaultSink() const { return pactl({QStringLiteral("get-default-sink")}).value_or(QString()).trimmed(); }
    AudioDevice output(const QString& name) const {
        for (const AudioDevice& device : manager.outputDevices())
            if (device.name == name) return device;
        ADD_FAILURE() << "no output named " << qPrintable(name);
        return {};
    }

    PrivatePulseServer server{{{QStringLiteral("alpha"), QStringLiteral("Alpha")},
                               {QStringLiteral("beta"), QStringLiteral("Beta")}},
                              {QStringLiteral("mic")}};
    std::unique_ptr<platform::test::SimScope> sim;
    AudioDeviceManager manager;
};

TEST_F(PulseAudioDevicesTest, TheDevicesAreListedInTheServersOrderWithTheirDefaults) {
    QStringList outputs;
    for (const AudioDevice& device : manager.outputDevices()) {
        outputs << device.name;
        EXPECT_EQ(device.transportType, QStringLiteral("virt"));
        EXPECT_EQ(device.symbolName(), QStringLiteral("hifispeaker.fill"));
    }
    EXPECT_EQ(outputs, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    ASSERT_EQ(manager.inputDevices().size(), 1);
    EXPECT_EQ(manager.defaultOutputDevice(), output(QStringLiteral("Alpha")));
    EXPECT_EQ(manager.defaultInputDevice(), manager.inputDevices().front());
}

TEST_F(PulseAudioDevicesTest, ADefaultSetIsTheServersDefaultAndAnInputIsRefusedAsOutput) {
    manager.setDefaultOutputDevice(output(QStringLiteral("Beta")));
    EXPECT_EQ(defaultSink(), QStringLiteral("beta"));
    EXPECT_EQ(manager.defaultOutputDevice(), output(QStringLiteral("Beta")));

    manager.setDefaultOutputDevice(manager.inputDevices().front());  // refused, nothing reported
    EXPECT_EQ(defaultSink(), QStringLiteral("beta"));
    manager.setDefaultInputDevice(manager.inputDevices().front());
    EXPECT_EQ(pactl({QStringLiteral("get-default-source")}).value_or(QString()).trimmed(), QStringLiteral("mic"));
}

TEST_F(PulseAudioDevicesTest, TheVolumeIsWrittenToTheServerAndAnotherProgramsChangeIsHeard) {
    VolumeController controller(sim->platform());
    EXPECT_EQ(controller.currentDeviceID(), output(QStringLiteral("Alpha")).id);

    controller.setVolume(0.3f);
    EXPECT_EQ(firstPercent(pactl({QStringLiteral("get-sink-volume"), QStringLiteral("alpha")})), 30);
    controller.toggleMute();
    EXPECT_TRUE(pactl({QStringLiteral("get-sink-mute"), QStringLiteral("alpha")}).value_or(QString()).contains(u"yes"));

    ASSERT_TRUE(pactl({QStringLiteral("set-sink-volume"), QStringLiteral("alpha"), QStringLiteral("70%")}));
    EXPECT_TRUE(waitFor([&] { return std::abs(controller.volume() - 0.7f) < 0.01f; })) << controller.volume();
    ASSERT_TRUE(pactl({QStringLiteral("set-sink-mute"), QStringLiteral("alpha"), QStringLiteral("0")}));
    EXPECT_TRUE(waitFor([&] { return !controller.isMuted(); }));
}

TEST_F(PulseAudioDevicesTest, TheControllerAndTheObserverFollowADefaultChangedElsewhere) {
    ASSERT_TRUE(pactl({QStringLiteral("set-sink-volume"), QStringLiteral("beta"), QStringLiteral("20%")}));
    VolumeController controller(sim->platform());
    int changes = 0;
    const AudioDeviceChangeObserver observer(sim->platform(), [&changes] { ++changes; });

    ASSERT_TRUE(pactl({QStringLiteral("set-default-sink"), QStringLiteral("beta")}));
    const quint32 beta = output(QStringLiteral("Beta")).id;
    EXPECT_TRUE(waitFor([&] { return controller.currentDeviceID() == beta && changes >= 1; }));
    EXPECT_NEAR(controller.volume(), 0.2f, 0.01f);

    // The new sink is heard, and the old one does not stand in for it.
    ASSERT_TRUE(pactl({QStringLiteral("set-sink-volume"), QStringLiteral("alpha"), QStringLiteral("90%")}));
    ASSERT_TRUE(pactl({QStringLiteral("set-sink-volume"), QStringLiteral("beta"), QStringLiteral("40%")}));
    EXPECT_TRUE(waitFor([&] { return std::abs(controller.volume() - 0.4f) < 0.01f; })) << controller.volume();
    EXPECT_NEAR(controller.volume(), 0.4f, 0.01f);
}

}  // namespace
