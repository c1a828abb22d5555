#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/nowplaying/MprisNowPlaying.h"
#include "Platform/nowplaying/MprisValues.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimHttpClient.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/test/SimScope.h"

#include "fixtures/mpris/TestPlayerProcess.h"
#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::TrackReport;
using varomint::test::PrivateSessionBus;
using varomint::test::TestPlayerProcess;

constexpr const char* kConnectionName = "varomint-nowplaying-test";
// Ends only a wait that would fail: on a loaded machine the players and the bus take their time.
constexpr std::chrono::milliseconds kDeadline = 60s;

// Runs the Qt events and `drive` until `done` holds.
bool eventually(const std::function<bool()>& done, const std::function<void()>& drive = {}) {
    return varomint::test::pumpUntil(done, drive, kDeadline);
}

platform::sim::SimPlatform::Options onBus() {
    platform::sim::SimPlatform::Options options;
    options.nowPlayingBus = QString::fromLatin1(kConnectionName);
    return options;
}

QByteArray png(QColor colour) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The bridge on a private bus, listened to as the media service does, with test players on it.
// Time on the platform is virtual: the estimate moves only when the test moves the clock.
class MprisNowPlayingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(connection.isConnected());
        bridge().setTrackHandler([this](std::optional<TrackReport> report) { reports.push_back(std::move(report)); });
        bridge().startListening();
    }

    platform::NowPlaying& bridge() { return sim.platform().nowPlaying(); }

    std::unique_ptr<TestPlayerProcess> startPlayer(const QString& name, const QString& identity = {},
                                                   const QString& desktopEntry = {}) {
        auto player = std::make_unique<TestPlayerProcess>(
            TestPlayerProcess::Options{bus.address(), name, identity, desktopEntry});
        EXPECT_TRUE(player->isReady()) << "the test player did not start";
        return player;
    }

    // Waits for a report that satisfies `wanted`: the last one, or the report of nothing.
    bool waitForReport(const std::function<bool(const std::optional<TrackReport>&)>& wanted) {
        return eventually([&] { return !reports.empty() && wanted(reports.back()); },
                                         [&] { sim.exec().runUntilIdle(); });
    }
    bool waitForTitle(const QString& title) {
        return waitForReport([&](const auto& r) { return r && r->title == title; });
    }
    bool waitForCall(TestPlayerProcess& player, const QString& line) {
        return eventually([&] { return player.calls().contains(line); });
    }
    // The player's PlaybackStatus as it answers on the bus.
    QString playbackStatus(const TestPlayerProcess& player) {
        QDBusMessage get = QDBusMessage::createMethodCall(player.busName(), QStringLiteral("/org/mpris/MediaPlayer2"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.mpris.MediaPlayer2.Player") << QStringLiteral("PlaybackStatus");
        const QDBusMessage reply = QDBusConnection(QString::fromLatin1(kConnectionName)).call(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
        return reply.arguments().first().value<QDBusVariant>().variant().toString();
    }
    const TrackReport& last() const { return *reports.back(); }
    // Lets the work already under way finish: bus messages in, covers read and handed back.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            sim.exec().runUntilIdle();
        }
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), QString::fromLatin1(kConnectionName)};
    platform::test::SimScope sim{onBus()};
    std::vector<std::optional<TrackReport>> reports;
};

TEST_F(MprisNowPlayingTest, APlayerAppearsWithItsTrackAndApplication) {
    auto player = startPlayer("testplayer", "Test Player", "org.example.TestPlayer");
    player->track("Track One", "Ada;Grace", "Album", "215");
    player->send("play");

    ASSERT_TRUE(waitForReport([](const auto& r) { return r && r->playing && r->processIdentifier; }));
    const TrackReport& r = last();
    EXPECT_EQ(r.title, "Track One");
    EXPECT_EQ(r.artist, "Ada, Grace");
    EXPECT_EQ(r.album, "Album");
    EXPECT_EQ(r.durationMicros, 215e6);
    EXPECT_EQ(r.applicationName, "Test Player");
    EXPECT_EQ(r.bundleIdentifier, "org.example.TestPlayer");
    EXPECT_EQ(r.processIdentifier, player->processId());
    EXPECT_EQ(r.playbackRate, 1.0);
    EXPECT_FALSE(r.artworkText);

    player->send("pause");
    ASSERT_TRUE(waitForReport([](const auto& report) { return report && !report->playing; }));
    EXPECT_EQ(last().playbackRate, 0.0) << "a paused track does not move, whatever rate the player keeps";
}

TEST_F(MprisNowPlayingTest, APlayerAlreadyPlayingWhenListeningStartsIsFound) {
    bridge().stopListening();
    auto player = startPlayer("early", "Early Player");
    player->track("Already On", "", "", "100");
    player->send("play");
    // The player takes its commands in its own time: listening starts once it plays.
    ASSERT_TRUE(eventually([&] { return playbackStatus(*player) == "Playing"; }));
    bridge().startListening();

    ASSERT_TRUE(waitForReport([](const auto& r) { return r && r->title == "Already On" && r->playing; }));
    EXPECT_EQ(last().applicationName, "Early Player");
}

TEST_F(MprisNowPlayingTest, CommandsReachThePlayingPlayer) {
    auto player = startPlayer("commands", "Commands", "org.example.Commands");
    player->track("Track One", "Ada", "", "215");
    player->send("play");
    ASSERT_TRUE(waitForReport([](const auto& r) { return r && r->playing; }));

    struct Case {
        std::function<void(platform::NowPlaying&)> command;
        QString line;
    };
    const Case cases[] = {
        {[](auto& b) { b.togglePlayPause(); }, "PlayPause"},
        {[](auto& b) { b.nextTrack(); }, "Next"},
        {[](auto& b) { b.previousTrack(); }, "Previous"},
        {[](auto& b) { b.stop(); }, "Stop"},
        {[](auto& b) { b.setPosition(83); }, "SetPosition /track/1 83000000"},
        {[](auto& b) { b.setPosition(-4); }, "SetPosition /track/1 0"},
        {[](auto& b) { b.togglePlayPause(QStringLiteral("org.example.Commands")); }, "PlayPause"},
        {[](auto& b) { b.togglePlayPause(QStringLiteral("commands")); }, "PlayPause"},
    };
    int expected = 0;
    for (const Case& c : cases) {
        c.command(bridge());
        ++expected;
        ASSERT_TRUE(eventually([&] { return player->calls().size() >= expected; })) << c.line.toStdString();
        EXPECT_EQ(player->calls().back(), c.line);
    }
    EXPECT_TRUE(bridge().canTogglePlayPause(QStringLiteral("org.example.Commands")));
    EXPECT_TRUE(bridge().canTogglePlayPause(QStringLiteral("commands")));
    EXPECT_FALSE(bridge().canTogglePlayPause(QStringLiteral("org.example.Other")));
}

TEST_F(MprisNowPlayingTest, PositionFollowsTheClockAndJumpsWithTheSeekedSignal) {
    auto player = startPlayer("seeker", "Seeker");
    player->track("Long Track", "", "", "300");
    player->send("play");
    ASSERT_TRUE(waitForReport([](const auto& r) { return r && r->playing && r->elapsedSeconds; }));
    EXPECT_EQ(bridge().elapsedEstimate(last()), 0.0);

    sim.exec().advance(10s);
    EXPECT_DOUBLE_EQ(*bridge().elapsedEstimate(last()), 10.0);

    player->send("seeked 83");
    ASSERT_TRUE(waitForReport([](const auto& r) { return r && r->elapsedSeconds == 83.0; }));
    EXPECT_DOUBLE_EQ(*bridge().elapsedEstimate(last()), 83.0);
    sim.exec().advance(5s);
    EXPECT_DOUBLE_EQ(*bridge().elapsedEstimate(last()), 88.0);

    player->send("pause");
    ASSERT_TRUE(waitForReport([](const auto& r) { return r && !r->playing; }));
    const double paused = *bridge().elapsedEstimate(last());
    sim.exec().advance(5s);
    EXPECT_DOUBLE_EQ(*bridge().elapsedEstimate(last()), paused) << "a paused track stays";
}

TEST_F(MprisNowPlayingTest, ThePlayerPlayingMostRecentlyIsReported) {
    auto second = startPlayer("second", "Second");
    second->track("Second Song", "", "", "100");
    second->send("pause");
    ASSERT_TRUE(waitForTitle("Second Song")) << "a paused player is reported when it is the only one";

    auto first = startPlayer("first", "First");
    first->track("First Song", "", "", "100");
    first->send("play");
    ASSERT_TRUE(waitForTitle("First Song")) << "a playing player wins over a paused one";

    second->send("play");
    ASSERT_TRUE(waitForTitle("Second Song")) << "among playing players, the last to start";
    EXPECT_EQ(last().applicationName, "Second");
    bridge().nextTrack();
    ASSERT_TRUE(waitForCall(*second, "Next"));
    EXPECT_TRUE(first->calls().isEmpty()) << "commands go to the reported player only";

    second->send("pause");
    ASSERT_TRUE(waitForTitle("First Song")) << "the one still playing";

    first->send("pause");
    ASSERT_TRUE(waitForReport([](const auto& r) { return r && !r->playing; }));
    EXPECT_EQ(last().title, "First Song") << "among paused players, the one that played last";
}

TEST_F(MprisNowPlayingTest, APlayerThatQuitsLeavesNothingReported) {
    auto player = startPlayer("leaving", "Leaving");
    player->track("Last Song", "", "", "100");
    player->send("play");
    ASSERT_TRUE(waitForTitle("Last Song"));

    ASSERT_TRUE(player->quit());
    ASSERT_TRUE(waitForReport([](const auto& r) { return !r; }));
    bridge().togglePlayPause();  // nothing to send it to
    EXPECT_FALSE(bridge().canTogglePlayPause(QStringLiteral("leaving")));
}

TEST_F(MprisNowPlayingTest, HostileMetadataIsBoundedOrDropped) {
    auto player = startPlayer("hostile", QString(5000, u'I'), QString(5000, u'D'));
    player->track(QString(100'000, u't'), QString(5000, u'a') + ";b", "", "nan", "file:///etc/passwd");
    player->send("play");

    ASSERT_TRUE(waitForReport([](const auto& r) { return r && r->playing && r->applicationName; }));
    const TrackReport& r = last();
    EXPECT_EQ(r.title, QString(platform::kMaxPlayerTextLength, u't'));
    EXPECT_EQ(r.artist->size(), platform::kMaxPlayerTextLength);
    EXPECT_EQ(r.applicationName->size(), platform::kMaxPlayerTextLength);
    EXPECT_EQ(r.bundleIdentifier->size(), platform::kMaxPlayerTextLength);
    EXPECT_FALSE(r.durationMicros) << "a length that is not a number";
    EXPECT_EQ(r.artworkText, "file:///etc/passwd");
    EXPECT_FALSE(r.artworkImage);
}

// Covers: a local one in the user's folders shows; one reached through a link out of them does
// not; an HTTPS one comes through the platform's HTTP client, within its size limit.
TEST_F(MprisNowPlayingTest, CoversAreReadOnlyFromAllowedPlaces) {
    QTemporaryDir outside(QCoreApplication::applicationDirPath() + QStringLiteral("/cover-outside-XXXXXX"));
    ASSERT_TRUE(outside.isValid());
    const QString home = QDir::homePath();
    const QString local = home + "/cover-local.png";
    const QString foreign = outside.filePath("cover.png");
    const QString link = home + "/cover-link.png";
    for (const QString& path : {local, foreign}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png(Qt::red));
    }
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(foreign, link));
    auto& http = dynamic_cast<platform::sim::SimHttpClient&>(sim.platform().httpClient());
    http.route(QUrl("https://covers.example/a.png"), {200, png(Qt::blue)});
    // An image all the same, with trailing bytes past the limit.
    http.route(QUrl("https://covers.example/huge.png"), {200, png(Qt::green) + QByteArray(9 * 1024 * 1024, '\0')});
    // Answered, were it asked: a player must not make the dock fetch from this machine.
    http.route(QUrl("https://127.0.0.1:8080/cover.png"), {200, png(Qt::yellow)});

    auto player = startPlayer("covers", "Covers");
    player->send("play");
    struct Case {
        const char* what;
        QString url;
        std::optional<QColor> shown;
    };
    const Case cases[] = {
        {"a cover in the user's home", QUrl::fromLocalFile(local).toString(), QColor(Qt::red)},
        {"a link in the home to a file outside", QUrl::fromLocalFile(link).toString(), std::nullopt},
        {"an HTTPS cover", "https://covers.example/a.png", QColor(Qt::blue)},
        {"an HTTPS cover over the size limit", "https://covers.example/huge.png", std::nullopt},
        {"an HTTPS cover on this machine", "https://127.0.0.1:8080/cover.png", std::nullopt},
    };
    int track = 0;
    for (const Case& c : cases) {
        const QString title = QStringLiteral("Song %1").arg(++track);
        player->track(title, "", "", "100", c.url);
        ASSERT_TRUE(waitForTitle(title)) << c.what;
        settle();
        ASSERT_TRUE(last().artworkText) << c.what;
        EXPECT_TRUE(last().artworkText->startsWith(c.url)) << c.what;
        ASSERT_EQ(last().artworkImage.has_value(), c.shown.has_value()) << c.what;
        if (c.shown) {
            EXPECT_EQ(last().artworkImage->pixelColor(0, 0), *c.shown) << c.what;
        }
    }
    EXPECT_EQ(sim.journal().count("http.request"), 2);
    QFile::remove(local);
    QFile::remove(link);
}

// Players that write every track's cover to one file keep its address: the next track reads
// it again, and the cover's text tells the two pictures apart.
TEST_F(MprisNowPlayingTest, ACoverRewrittenUnderTheSameAddressIsReadAgainForTheNextTrack) {
    const QString path = QDir::homePath() + "/cover-shared.png";
    const auto write = [&](QColor colour) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(png(colour));
    };
    const QString url = QUrl::fromLocalFile(path).toString();
    auto player = startPlayer("onefile", "One File");
    player->send("play");

    write(Qt::red);
    player->track("First", "", "", "100", url);
    ASSERT_TRUE(waitForReport([](const auto& r) { return r && r->title == "First" && r->artworkImage; }));
    const QString firstText = *last().artworkText;

    write(Qt::blue);
    player->track("Second", "", "", "100", url);
    ASSERT_TRUE(waitForReport([](const auto& r) { return r && r->title == "Second" && r->artworkImage; }));
    EXPECT_EQ(last().artworkImage->pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_NE(*last().artworkText, firstText);
    QFile::remove(path);
}

}  // namespace
