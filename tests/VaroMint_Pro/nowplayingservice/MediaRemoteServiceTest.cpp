#include "NowPlayingServiceFixture.h"

#include "VaroMint_Pro/nowplaying/MediaTime.h"

#include <QImage>

#include <chrono>
#include <cmath>
#include <limits>

namespace nowplayingservice_test {

using namespace std::chrono_literals;
using varomint::MediaInfo;
using varomint::MediaRemoteService;
using varomint::test::track;
using ServiceTest = varomint::test::NowPlayingServiceFixture;

QImage image(QRgb color) {
    QImage i(4, 4, QImage::Format_ARGB32);
    i.fill(color);
    return i;
}

TEST_F(ServiceTest, ActivationStartsListeningOnceAndTeardownStopsIt) {
    EXPECT_EQ(bridge.handlersSet, 1);
    EXPECT_FALSE(service->isActive());
    service->activate();
    service->activate();
    EXPECT_TRUE(service->isActive());
    EXPECT_EQ(bridge.commands, QStringList{QStringLiteral("startListening")});
    EXPECT_EQ(mediaLines(), QStringList{QStringLiteral("[Media] activate")});
    service.reset();
    EXPECT_EQ(bridge.commands.last(), QStringLiteral("stopListening"));
}

TEST_F(ServiceTest, TransportCommandsAreLoggedAndSent) {
    struct Case {
        void (MediaRemoteService::*command)();
        const char* name;
    };
    const Case cases[] = {{&MediaRemoteService::togglePlayPause, "togglePlayPause"},
                          {&MediaRemoteService::nextTrack, "nextTrack"},
                          {&MediaRemoteService::previousTrack, "previousTrack"}};
    QStringList expected;
    for (const Case& c : cases) {
        (service.get()->*c.command)();
        expected << QStringLiteral("[Media] ") + QLatin1StringView(c.name);
        EXPECT_EQ(bridge.commands.last(), QLatin1StringView(c.name));
    }
    EXPECT_EQ(mediaLines(), expected);
    EXPECT_EQ(announced, 0) << "the state follows from later reports";
}

// Reports reach the service on the main queue, and not once the service is gone.
TEST_F(ServiceTest, ReportsApplyOnTheMainQueueWhileTheServiceLives) {
    bridge.handler(track());
    EXPECT_FALSE(service->hasMedia()) << "not before the main queue runs";
    sim.exec().runUntilIdle();
    EXPECT_EQ(service->currentMedia().title, QStringLiteral("Song"));

    bridge.handler(track(QStringLiteral("Late")));
    service.reset();
    sim.exec().runUntilIdle();  // dropped, not applied to a destroyed service
}

TEST_F(ServiceTest, AReportBecomesTheCurrentRecord) {
    platform::TrackReport r = track(QStringLiteral("Song"), 12.5);
    r.artworkImage = image(qRgb(255, 0, 0));
    report(r);
    const MediaInfo& m = service->currentMedia();
    EXPECT_EQ(m.title, QStringLiteral("Song"));
    EXPECT_EQ(m.artist, QStringLiteral("Artist"));
    EXPECT_EQ(m.album, QStringLiteral("Album"));
    EXPECT_EQ(m.appName, QStringLiteral("Player"));
    EXPECT_EQ(m.appBundleIdentifier, QStringLiteral("com.example.player"));
    EXPECT_EQ(m.appPID, 4242);
    EXPECT_DOUBLE_EQ(m.elapsedTime, 12.5);
    EXPECT_DOUBLE_EQ(m.duration, 180);
    EXPECT_DOUBLE_EQ(m.playbackRate, 1);
    ASSERT_TRUE(m.artwork);
    EXPECT_EQ(m.artwork->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_DOUBLE_EQ(service->elapsedTime(), 12.5);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(mediaLines(), (QStringList{QStringLiteral("[Media] trackChanged title=Song artist=Artist app=Player"),
                                         QStringLiteral("[Media] playbackStateChanged playing=true")}));
}

TEST_F(ServiceTest, AVanishedTrackIsClearedAfterTheDebounce) {
    struct Case {
        const char* name;
        bool secondAbsentAt600ms;
        bool trackAt600ms;
        bool cleared;
    };
    const Case cases[] = {
        {"one absent report", false, false, true},
        {"two absent reports clear once, timed from the first", true, false, true},
        {"a track within the debounce cancels the clear", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report(track());
        const qsizetype linesBefore = mediaLines().count(QStringLiteral("[Media] trackCleared"));
        report(std::nullopt);
        advance(600ms);
        if (c.secondAbsentAt600ms) report(std::nullopt);
        if (c.trackAt600ms) report(track());
        advance(599ms);
        EXPECT_TRUE(service->hasMedia()) << "the track stays for 1.2 s";
        advance(1ms);
        EXPECT_EQ(!service->hasMedia(), c.cleared);
        advance(2s);
        EXPECT_EQ(mediaLines().count(QStringLiteral("[Media] trackCleared")) - linesBefore, c.cleared ? 1 : 0);
        if (c.cleared) {
            EXPECT_EQ(service->currentMedia(), MediaInfo{});
            EXPECT_EQ(service->elapsedTime(), 0);
            EXPECT_EQ(service->interpolatedElapsedTime(), 0) << "the report is forgotten";
        }
    }
}

TEST_F(ServiceTest, AnAbsentReportWithoutATitleResetsThePositionAtOnce) {
    platform::TrackReport untitled = track();
    untitled.title.reset();
    report(untitled);
    service->seek(30);
    const MediaInfo before = service->currentMedia();
    const QStringList linesBefore = mediaLines();
    const int announcedBefore = announced;
    report(std::nullopt);
    EXPECT_EQ(service->elapsedTime(), 0);
    EXPECT_EQ(service->interpolatedElapsedTime(), 0) << "neither seek base nor report is left";
    EXPECT_EQ(service->currentMedia(), before);
    EXPECT_EQ(announced, announcedBefore);
    EXPECT_EQ(mediaLines(), linesBefore);
    advance(2s);
    EXPECT_EQ(service->currentMedia(), before) << "no clear was scheduled";
}

TEST_F(ServiceTest, SeekIsLoggedSentAndRulesThePositionForItsWindow) {
    report(track(QStringLiteral("Song"), 20));
    service->seek(83);
    EXPECT_EQ(bridge.commands.last(), QStringLiteral("setPosition 83.0"));
    EXPECT_TRUE(mediaLines().contains(QStringLiteral("[Media] seek to=83.0s")));
    EXPECT_EQ(service->elapsedTime(), 83);

    advance(1s);
    report(track(QStringLiteral("Song"), 20));
    EXPECT_EQ(service->elapsedTime(), 83) << "positions are ignored within 1.5 s";
    EXPECT_NEAR(service->interpolatedElapsedTime(), 84, 1e-9);

    advance(600ms);
    report(track(QStringLiteral("Song"), 20));
    EXPECT_EQ(service->elapsedTime(), 20);
    EXPECT_EQ(service->interpolatedElapsedTime(), 20) << "the bridge rules again";
}

TEST_F(ServiceTest, ASeekWhilePausedHoldsItsPosition) {
    platform::TrackReport paused = track();
    paused.playing = false;
    paused.playbackRate = 0;
    report(paused);
    service->seek(50);
    advance(1s);
    EXPECT_EQ(service->interpolatedElapsedTime(), 50);
}

TEST_F(ServiceTest, APositionOnlyReportPublishesNothing) {
    report(track(QStringLiteral("Song"), 10));
    const int before = announced;
    report(track(QStringLiteral("Song"), 11));
    EXPECT_EQ(announced, before);
    EXPECT_EQ(service->currentMedia().elapsedTime, 10) << "the record is not replaced";
    EXPECT_EQ(service->elapsedTime(), 11);
}

TEST_F(ServiceTest, AReportKeepsToTheCurrentSourceUnlessItNamesAnother) {
    struct Case {
        const char* name;
        std::optional<QString> applicationName;
        std::optional<QString> appName;
        std::optional<QString> appBundleIdentifier;
        std::optional<qint32> appPID;
    };
    const Case cases[] = {
        {"no name keeps every field", std::nullopt, QStringLiteral("Player"), QStringLiteral("com.example.player"), 4242},
        {"the same name keeps every field", QStringLiteral("Player"), QStringLiteral("Player"),
         QStringLiteral("com.example.player"), 4242},
        {"another name takes none", QStringLiteral("Other"), QStringLiteral("Other"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report(track());
        platform::TrackReport r = track();
        r.applicationName = c.applicationName;
        r.bundleIdentifier.reset();
        r.processIdentifier.reset();
        report(r);
        EXPECT_EQ(service->currentMedia().appName, c.appName);
        EXPECT_EQ(service->currentMedia().appBundleIdentifier, c.appBundleIdentifier);
        EXPECT_EQ(service->currentMedia().appPID, c.appPID);
    }
}

TEST_F(ServiceTest, ArtworkKeepsItsObjectForTheSameCover) {
    struct Case {
        const char* name;
        QString title;
        std::optional<QString> applicationName;  // none: the same source
        std::optional<QString> artworkText;
        bool withImage;
        enum { kept, replaced, dropped } artwork;
        bool announced;
        bool artworkOnlyAnnounced;
    };
    const QString cover = QStringLiteral("file:///covers/a.png");
    const Case cases[] = {
        {"the same cover decoded again", QStringLiteral("Song"), std::nullopt, cover, true, Case::kept, false, false},
        {"another cover of the same track", QStringLiteral("Song"), std::nullopt, QStringLiteral("file:///b.png"), true,
         Case::replaced, false, true},
        {"no image for the same track", QStringLiteral("Song"), std::nullopt, std::nullopt, false, Case::kept, false,
         false},
        {"no image for another track", QStringLiteral("Next"), std::nullopt, std::nullopt, false, Case::dropped, true,
         false},
        {"no image from another source", QStringLiteral("Song"), QStringLiteral("Other"), std::nullopt, false,
         Case::dropped, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->clearMediaSource();
        platform::TrackReport first = track();
        first.artworkText = cover;
        first.artworkImage = image(qRgb(255, 0, 0));
        report(first);
        const std::shared_ptr<const QImage> shown = service->currentMedia().artwork;
        ASSERT_TRUE(shown);
        announced = artworkAnnounced = 0;

        platform::TrackReport next = track(c.title);
        if (c.applicationName) {
            next.applicationName = c.applicationName;
            next.bundleIdentifier = QStringLiteral("com.example.other");
            next.processIdentifier = 7;
        }
        next.artworkText = c.artworkText;
        if (c.withImage) next.artworkImage = image(qRgb(0, 0, 255));
        report(next);
        const std::shared_ptr<const QImage> now = service->currentMedia().artwork;
        switch (c.artwork) {
            case Case::kept: EXPECT_EQ(now, shown); break;
            case Case::replaced:
                ASSERT_TRUE(now);
                EXPECT_NE(now, shown);
                EXPECT_EQ(now->pixel(0, 0), qRgb(0, 0, 255));
                break;
            case Case::dropped: EXPECT_FALSE(now); break;
        }
        EXPECT_EQ(announced > 0, c.announced);
        EXPECT_EQ(artworkAnnounced > 0, c.artworkOnlyAnnounced);
    }
}

// Once dropped, the fingerprint is forgotten: the old cover arriving again is taken anew.
TEST_F(ServiceTest, ADroppedCoverIsForgotten) {
    platform::TrackReport first = track();
    first.artworkText = QStringLiteral("cover");
    first.artworkImage = image(qRgb(255, 0, 0));
    report(first);
    report(track(QStringLiteral("Next")));
    ASSERT_FALSE(service->currentMedia().artwork);
    platform::TrackReport again = track(QStringLiteral("Next"));
    again.artworkText = QStringLiteral("cover");
    again.artworkImage = image(qRgb(0, 255, 0));
    report(again);
    ASSERT_TRUE(service->currentMedia().artwork);
    EXPECT_EQ(service->currentMedia().artwork->pixel(0, 0), qRgb(0, 255, 0));
}

TEST_F(ServiceTest, TheRateFollowsTheReportOrThePlayingFlag) {
    struct Case {
        const char* name;
        std::optional<double> rate;
        bool playing;
        double expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"a reported rate", 0.5, false, 0.5},
        {"no rate while playing", std::nullopt, true, 1.0},
        {"no rate while paused", std::nullopt, false, 0.0},
        {"a rate that is no number counts as absent", nan, true, 1.0},
    };
    for (const Case& c : cases) {
        platform::TrackReport r = track();
        r.playbackRate = c.rate;
        r.playing = c.playing;
        report(r);
        EXPECT_EQ(service->currentMedia().playbackRate, c.expected) << c.name;
    }
}

TEST_F(ServiceTest, PlaybackAndTrackChangesAreLogged) {
    report(track());
    platform::TrackReport paused = track();
    paused.playbackRate.reset();
    paused.playing = false;
    report(paused);
    platform::TrackReport untitled = paused;
    untitled.title.reset();
    untitled.applicationName.reset();
    report(untitled);
    EXPECT_EQ(mediaLines(), (QStringList{QStringLiteral("[Media] trackChanged title=Song artist=Artist app=Player"),
                                         QStringLiteral("[Media] playbackStateChanged playing=true"),
                                         QStringLiteral("[Media] playbackStateChanged playing=false"),
                                         QStringLiteral("[Media] trackChanged title=nil artist=Artist app=Player")}));
}

TEST_F(ServiceTest, OutsideNumbersThatAreNoNumbersBecomeZero) {
    const double inf = std::numeric_limits<double>::infinity();
    platform::TrackReport r = track();
    r.durationMicros = inf;
    r.elapsedSeconds = std::numeric_limits<double>::quiet_NaN();
    report(r);
    EXPECT_EQ(service->currentMedia().duration, 0);
    EXPECT_EQ(service->elapsedTime(), 0);
    EXPECT_EQ(service->interpolatedElapsedTime(), 0);
    r.durationMicros = -5'000'000;
    report(r);
    EXPECT_EQ(service->currentMedia().duration, 0);
}

TEST_F(ServiceTest, SkipSeeksByTheOffset) {
    struct Case {
        const char* name;
        std::optional<double> durationMicros;
        double position;
        double offset;
        const char* sent;
    };
    const Case cases[] = {
        {"forward within the track", 180'000'000, 30, 10, "setPosition 40.0"},
        {"forward past the end stops at the end", 100'000'000, 95, 10, "setPosition 100.0"},
        {"backward", 180'000'000, 30, -10, "setPosition 20.0"},
        {"backward past the start stops at the start", 180'000'000, 5, -10, "setPosition 0.0"},
        {"an unknown duration does not jump to the start", std::nullopt, 30, 10, "setPosition 40.0"},
    };
    for (const Case& c : cases) {
        advance(2s);  // out of the last case's seek window
        platform::TrackReport r = track(QStringLiteral("Song"), c.position);
        r.durationMicros = c.durationMicros;
        report(r);
        service->skip(c.offset);
        EXPECT_EQ(bridge.commands.last(), QLatin1StringView(c.sent)) << c.name;
    }
}

TEST_F(ServiceTest, ASeekToNoNumberIsNotSent) {
    report(track());
    const QStringList before = bridge.commands;
    service->seek(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bridge.commands, before);
    EXPECT_EQ(service->elapsedTime(), 10);
}

TEST_F(ServiceTest, ClearingTheSourceStopsItAndEmptiesTheRecordAtOnce) {
    report(track(QStringLiteral("Song"), 42));
    report(std::nullopt);  // a clear is pending
    service->clearMediaSource();
    EXPECT_EQ(bridge.commands.last(), QStringLiteral("stop"));
    EXPECT_EQ(service->currentMedia(), MediaInfo{});
    EXPECT_EQ(service->elapsedTime(), 0);
    EXPECT_EQ(service->interpolatedElapsedTime(), 42) << "the kept report answers until the next one";
    advance(2s);
    const QStringList lines = mediaLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("[Media] clearMediaSource")));
    EXPECT_FALSE(lines.contains(QStringLiteral("[Media] trackCleared"))) << "the pending clear was cancelled";
}

TEST(MediaTime, FormatsMinutesBelowAnHourAndHoursFromOne) {
    struct Case {
        double seconds;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, "0:00"},        {59.9, "0:59"},         {75, "1:15"},          {3599.99, "59:59"},
        {3600, "1:00:00"},  {4503, "1:15:03"},      {360000, "100:00:00"}, {std::nan(""), "0:00"},
        {inf, "0:00"},      {-inf, "0:00"},         {1e300, "0:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(varomint::formatMediaTime(c.seconds), QLatin1StringView(c.text)) << c.seconds;
}

}  // namespace nowplayingservice_test
