// The system volume and audio devices in the running program, on a PulseAudio daemon of the
// test's own.

#include "DockProgramFixture.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "Platform/test/PrivatePulseServer.h"

#include <QRegularExpression>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::test::PrivatePulseServer;

// Made before the simulated desktop, which is given the daemon's address.
struct PulseDaemon {
    PrivatePulseServer server{{{QStringLiteral("speakers"), QStringLiteral("Speakers")},
                               {QStringLiteral("headset"), QStringLiteral("Headset")}},
                              {QStringLiteral("mic")}};
};

// The program on the desk, its audio on the test's daemon, with the built-in now-playing stack
// (nothing playing) beside Mail.
class AudioProgramTest : protected PulseDaemon, public DockProgramTest {
protected:
    AudioProgramTest() : DockProgramTest(platform::sim::SimPlatform::Options{.pulseServer = server.address()}) {
        std::optional<varomint::WidgetStackConfig> stack =
            varomint::WidgetStackConfig::defaultStack(QString(varomint::kDefaultNowPlayingStackId));
        EXPECT_TRUE(stack);
        if (!stack) return;
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.stackEdits().addWidgetStack(*stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                                   varomint::DockItem::WidgetStackReference{stack->id}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    void start() {
        launch();
        sim.exec().advance(2s);
        settle();
    }
    bool pumpUntil(const std::function<bool()>& done) {
        return platform::test::pumpUntil(done, [this] {
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        });
    }
    std::optional<int> sinkPercent(const QString& sink) const {
        static const QRegularExpression percent(QStringLiteral("(\\d+)%"));
        const auto match =
            percent.match(server.pactl({QStringLiteral("get-sink-volume"), sink}).value_or(QString()));
        return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
    }
    varomint::WidgetStackView* tile() { return stackTile(QString(varomint::kDefaultNowPlayingStackId)); }
    void turnWheelOverTile(int angle) {
        varomint::WidgetStackView* view = tile();
        ASSERT_TRUE(view);
        turnWheelOver(*view, angle);
    }
    std::optional<QString> tooltipName() {
        const auto& tooltip = container(mainKey())->tooltipOverlay()->inputs().tooltip;
        return tooltip ? std::optional(tooltip->name) : std::nullopt;
    }
};

TEST_F(AudioProgramTest, TheContainersAudioServiceListsAndSetsTheDaemonsDevices) {
    ASSERT_TRUE(server.error().isEmpty()) << qPrintable(server.error());
    start();
    const auto& audio = delegate->container().audioService;
    ASSERT_TRUE(audio);
    QStringList outputs;
    for (const varomint::AudioDevice& device : audio->outputDevices()) outputs << device.name;
    EXPECT_EQ(outputs, (QStringList{QStringLiteral("Speakers"), QStringLiteral("Headset")}));
    EXPECT_EQ(audio->inputDevices().size(), 1);
    EXPECT_EQ(audio->defaultOutputDevice()->name, QStringLiteral("Speakers"));

    audio->setDefaultOutputDevice(audio->outputDevices().at(1));
    EXPECT_EQ(server.pactl({QStringLiteral("get-default-sink")}).value_or(QString()).trimmed(), "headset");
}

TEST_F(AudioProgramTest, AWheelOverTheNowPlayingStackStepsTheSystemVolumeAndTheTooltipShowsIt) {
    ASSERT_TRUE(server.error().isEmpty()) << qPrintable(server.error());
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("speakers"), QStringLiteral("50%")}));
    start();
    ASSERT_TRUE(tile());

    turnWheelOverTile(120);
    EXPECT_EQ(sinkPercent(QStringLiteral("speakers")), 53);
    EXPECT_EQ(tooltipName(), QStringLiteral("53%"));
    turnWheelOverTile(-120);
    turnWheelOverTile(-120);
    EXPECT_EQ(sinkPercent(QStringLiteral("speakers")), 47);
    EXPECT_EQ(tooltipName(), QStringLiteral("47%"));

    // Muted elsewhere: the tooltip says so while scrolling down, and scrolling up unmutes.
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-mute"), QStringLiteral("speakers"), QStringLiteral("1")}));
    ASSERT_TRUE(pumpUntil([this] { return delegate->container().volume->isMuted(); }));
    turnWheelOverTile(-120);
    EXPECT_EQ(tooltipName(), QStringLiteral("Muted"));
    turnWheelOverTile(120);
    EXPECT_TRUE(server.pactl({QStringLiteral("get-sink-mute"), QStringLiteral("speakers")})
                    .value_or(QString())
                    .contains(u"no"));

    // After the pause the tooltip names the stack's widget again.
    sim.exec().advance(2s);
    settle();
    EXPECT_FALSE(tooltipName().value_or(QString()).endsWith(u'%'));
}

}  // namespace
