#include "fixtures/nowplaying/FakeMediaService.h"

#include "VaroMint_Pro/nowplaying/tile/AnimatedNowPlayingArtwork.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <QList>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

using namespace varomint;
using varomint::test::FakeMediaService;
using Image = std::shared_ptr<const QImage>;

Image cover(Qt::GlobalColor color) {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return std::make_shared<const QImage>(std::move(image));
}

MediaInfo track(const char* title, Image artwork = nullptr, const char* source = "org.example.player") {
    MediaInfo m;
    if (title) m.title = QString::fromUtf8(title);
    m.artist = QStringLiteral("Artist");
    if (source) m.appBundleIdentifier = QString::fromUtf8(source);
    m.playbackRate = 1;
    m.artwork = std::move(artwork);
    return m;
}

// A cover view over a fake service on virtual time, recording what it is told to display.
class AnimatedNowPlayingArtworkTest : public ::testing::Test {
protected:
    void make(MediaInfo initial) {
        service.media = std::move(initial);
        view = std::make_unique<AnimatedNowPlayingArtwork>(
            &service, 64, 12, false, [this](Image image) { told << image; },
            [](QWidget* parent) { return new QWidget(parent); }, 0.3);
    }
    void publish(MediaInfo next) { service.setMedia(std::move(next)); }
    void advance(std::chrono::milliseconds by) { sim.exec().advance(by); }
    const AnimatedNowPlayingArtwork& v() const { return *view; }

    platform::test::SimScope sim;
    FakeMediaService service;
    std::unique_ptr<AnimatedNowPlayingArtwork> view;
    QList<Image> told;
    const Image a = cover(Qt::red);
    const Image b = cover(Qt::green);
    const Image c = cover(Qt::blue);
};

TEST(AnimatedNowPlayingArtworkKey, JoinsSourceTitleAndArtistWithTheUnitSeparator) {
    const QChar us(0x1f);
    MediaInfo m;
    EXPECT_EQ(AnimatedNowPlayingArtwork::trackKey(m), QString(us) + us);
    m.appName = QStringLiteral("Player");
    m.title = QStringLiteral("Song");
    EXPECT_EQ(AnimatedNowPlayingArtwork::trackKey(m), QStringLiteral("Player") + us + "Song" + us);
    m.appBundleIdentifier = QStringLiteral("org.example.player");
    m.artist = QStringLiteral("Band");
    EXPECT_EQ(AnimatedNowPlayingArtwork::trackKey(m), QStringLiteral("org.example.player") + us + "Song" + us + "Band");
}

TEST_F(AnimatedNowPlayingArtworkTest, AppearingShowsTheCurrentCoverAtOnceAndTellsTheCaller) {
    make(track("One", a));
    EXPECT_EQ(v().displayedArtwork(), a);
    EXPECT_EQ(v().previousArtwork(), nullptr);
    EXPECT_EQ(v().incomingOpacity(), 1);
    EXPECT_EQ(told, QList<Image>{a});
    EXPECT_FALSE(v().isAwaitingArtwork());
}

TEST_F(AnimatedNowPlayingArtworkTest, ANewCoverDuringAFadeTakesOverAndOnlyTheLastCleanUpClears) {
    make(track("One", a));
    publish(track("One", b));
    EXPECT_EQ(v().previousArtwork(), a);
    EXPECT_EQ(v().displayedArtwork(), b);
    EXPECT_EQ(v().incomingOpacity(), 0);
    EXPECT_EQ(v().crossfadeToken(), 1u);
    advance(100ms);
    EXPECT_GT(v().incomingOpacity(), 0);
    EXPECT_LT(v().incomingOpacity(), 1);

    publish(track("One", c));
    EXPECT_EQ(v().previousArtwork(), b);  // drawn at full opacity beneath
    EXPECT_EQ(v().displayedArtwork(), c);
    EXPECT_EQ(v().incomingOpacity(), 0);
    EXPECT_EQ(v().crossfadeToken(), 2u);
    advance(260ms);  // the first fade's clean-up (0.35 s) has run and done nothing
    EXPECT_EQ(v().previousArtwork(), b);
    advance(100ms);
    EXPECT_EQ(v().previousArtwork(), nullptr);
    EXPECT_EQ(v().incomingOpacity(), 1);
}

TEST_F(AnimatedNowPlayingArtworkTest, TheSameCoverAgainShowsAtFullOpacityAndEndsTheFade) {
    make(track("One", a));
    publish(track("One", b));
    advance(100ms);
    publish(track("One", nullptr));  // an absent cover leaves the last one on screen
    EXPECT_EQ(v().displayedArtwork(), b);
    EXPECT_EQ(v().previousArtwork(), a);
    publish(track("One", b));
    EXPECT_EQ(v().displayedArtwork(), b);
    EXPECT_EQ(v().previousArtwork(), nullptr);
    EXPECT_EQ(v().incomingOpacity(), 1);
    EXPECT_EQ(v().crossfadeToken(), 1u);
}

TEST_F(AnimatedNowPlayingArtworkTest, ATrackChangeKeepsTheOldCoverUntilTheNewOneArrives) {
    make(track("One", a));
    publish(track("Two", nullptr));
    EXPECT_TRUE(v().isAwaitingArtwork());
    advance(2000ms);
    EXPECT_EQ(v().displayedArtwork(), a);
    publish(track("Two", b));
    EXPECT_FALSE(v().isAwaitingArtwork());
    EXPECT_EQ(v().displayedArtwork(), b);
    EXPECT_EQ(v().previousArtwork(), a);
    EXPECT_EQ(v().incomingOpacity(), 0);
    advance(5000ms);  // the timer finds the wait over
    EXPECT_EQ(v().displayedArtwork(), b);
    EXPECT_EQ(v().incomingOpacity(), 1);
}

TEST_F(AnimatedNowPlayingArtworkTest, WithoutANewCoverTheWaitEndsAfterFiveSecondsOnTheCurrentArtwork) {
    make(track("One", a));
    publish(track("Two", nullptr));
    advance(4900ms);
    EXPECT_EQ(v().displayedArtwork(), a);
    advance(100ms);
    EXPECT_FALSE(v().isAwaitingArtwork());
    EXPECT_EQ(v().displayedArtwork(), nullptr);
    EXPECT_EQ(v().previousArtwork(), nullptr);
    EXPECT_EQ(told.back(), nullptr);
}

TEST_F(AnimatedNowPlayingArtworkTest, AnEarlierTracksTimerDoesNotEndALaterWait) {
    make(track("One", a));
    publish(track("Two", nullptr));
    advance(3000ms);
    publish(track("Three", nullptr));
    advance(2000ms);  // the first wait's timer fires here
    EXPECT_TRUE(v().isAwaitingArtwork());
    EXPECT_EQ(v().displayedArtwork(), a);
    advance(3000ms);
    EXPECT_FALSE(v().isAwaitingArtwork());
    EXPECT_EQ(v().displayedArtwork(), nullptr);
}

TEST_F(AnimatedNowPlayingArtworkTest, PlaybackEndingRemovesTheCoverAtOnceAndEndsTheWait) {
    make(track("One", a));
    publish(track("Two", nullptr));
    publish(MediaInfo{});
    EXPECT_FALSE(v().isAwaitingArtwork());
    EXPECT_EQ(v().displayedArtwork(), nullptr);
    EXPECT_EQ(v().previousArtwork(), nullptr);
    EXPECT_EQ(v().incomingOpacity(), 1);
    EXPECT_EQ(told.back(), nullptr);
}

TEST_F(AnimatedNowPlayingArtworkTest, ASourceSwitchFadesToItsCoverWithoutWaiting) {
    for (const bool withCover : {true, false}) {
        SCOPED_TRACE(withCover ? "with its cover in the same report" : "without a cover");
        make(track("One", a));
        const Image next = withCover ? b : nullptr;
        publish(track("Other", next, "org.example.other"));
        EXPECT_FALSE(v().isAwaitingArtwork());
        EXPECT_EQ(v().displayedArtwork(), next);
        EXPECT_EQ(v().previousArtwork(), withCover ? a : nullptr);
        EXPECT_EQ(v().incomingOpacity(), withCover ? 0 : 1);
        EXPECT_EQ(told.back(), next);  // told of an absent cover too
        advance(400ms);
        EXPECT_EQ(v().previousArtwork(), nullptr);
        EXPECT_EQ(v().incomingOpacity(), 1);
    }
}

TEST_F(AnimatedNowPlayingArtworkTest, AtTopAnimationSpeedCoversSwapAndThePreviousIsStillClearedLater) {
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0));
    make(track("One", a));
    publish(track("One", b));
    EXPECT_EQ(v().incomingOpacity(), 1);
    EXPECT_EQ(v().previousArtwork(), a);
    advance(340ms);
    EXPECT_EQ(v().previousArtwork(), a);
    advance(20ms);
    EXPECT_EQ(v().previousArtwork(), nullptr);
}

TEST_F(AnimatedNowPlayingArtworkTest, AnArtworkOnlyAnnouncementShowsTheLateCover) {
    make(track("One", nullptr));
    publish(track("One", a));  // the fake announces it as an artwork-only change
    EXPECT_EQ(v().displayedArtwork(), a);
    EXPECT_EQ(told.back(), a);
}

}  // namespace
