#include "Platform/nowplaying/ElapsedEstimate.h"
#include "Platform/nowplaying/MprisValues.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace std::chrono_literals;
using platform::MprisTrack;
using platform::readMprisTrack;

QVariantMap metadata(const QString& key, const QVariant& value) { return {{key, value}}; }

TEST(MprisValues, MetadataFromOtherProgramsIsBoundedAndChecked) {
    const QString huge(100'000, u'x');
    const QString longUrl = QStringLiteral("https://covers.example/") + QString(2000, u'a');
    struct Case {
        const char* what;
        QVariantMap metadata;
        MprisTrack expected;
    };
    MprisTrack bounded;
    bounded.title = QString(platform::kMaxPlayerTextLength, u'x');
    MprisTrack joined;
    joined.artist = QStringLiteral("Ada, Grace");
    MprisTrack single;
    single.artist = QStringLiteral("Ada");
    MprisTrack length;
    length.lengthMicros = 215e6;
    MprisTrack path;
    path.trackId = QStringLiteral("/track/7");
    MprisTrack art;
    art.artUrl = QStringLiteral("file:///home/u/cover.png");
    const Case cases[] = {
        {"a huge title is cut", metadata("xesam:title", huge), bounded},
        {"a nested variant is read", metadata("xesam:title", QVariant::fromValue(QDBusVariant(huge))), bounded},
        {"artists are joined", metadata("xesam:artist", QStringList{"Ada", "", "Grace"}), joined},
        {"one artist as a plain text", metadata("xesam:artist", "Ada"), single},
        {"artists beyond the limit are left out",
         metadata("xesam:artist", QStringList(1000, QStringLiteral("Ada"))),
         [] {
             MprisTrack t;
             t.artist = platform::boundedPlayerText(QStringList(platform::kMaxArtists, QStringLiteral("Ada")).join(", "));
             return t;
         }()},
        {"a length in microseconds", metadata("mpris:length", qlonglong(215'000'000)), length},
        {"a length as an unsigned number", metadata("mpris:length", qulonglong(215'000'000)), length},
        {"a length that is not a number is dropped", metadata("mpris:length", std::nan("")), {}},
        {"an infinite length is dropped", metadata("mpris:length", std::numeric_limits<double>::infinity()), {}},
        {"a negative length is dropped", metadata("mpris:length", qlonglong(-5)), {}},
        {"a length as a text is dropped", metadata("mpris:length", "215000000"), {}},
        {"a title of another type is dropped", metadata("xesam:title", 42), {}},
        {"an empty title is none", metadata("xesam:title", ""), {}},
        {"the track id as an object path", metadata("mpris:trackid", QVariant::fromValue(QDBusObjectPath("/track/7"))), path},
        {"the track id as a text that is a path", metadata("mpris:trackid", "/track/7"), path},
        {"a track id that is no path is dropped", metadata("mpris:trackid", "track 7"), {}},
        {"a cover address is kept whole", metadata("mpris:artUrl", "file:///home/u/cover.png"), art},
        {"a cover address too long is dropped, not cut", metadata("mpris:artUrl", longUrl), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(readMprisTrack(c.metadata), c.expected) << c.what;
}

TEST(MprisValues, TextIsNeverCutInsideACharacter) {
    // An emoji is two UTF-16 units; one straddling the limit goes whole.
    const QString text = QString(platform::kMaxPlayerTextLength - 1, u'a') + QStringLiteral("\U0001F3B5") + u'b';
    const QString cut = platform::boundedPlayerText(text);
    EXPECT_EQ(cut.size(), platform::kMaxPlayerTextLength - 1);
    EXPECT_FALSE(cut.back().isHighSurrogate());
}

TEST(MprisValues, StatusAndNumbers) {
    EXPECT_EQ(platform::readMprisStatus("Playing"), platform::MprisStatus::playing);
    EXPECT_EQ(platform::readMprisStatus("Paused"), platform::MprisStatus::paused);
    EXPECT_EQ(platform::readMprisStatus("Stopped"), platform::MprisStatus::stopped);
    EXPECT_EQ(platform::readMprisStatus("playing"), std::nullopt);
    EXPECT_EQ(platform::readMprisStatus(1), std::nullopt);
    EXPECT_EQ(platform::playerNumber(1.5), 1.5);
    EXPECT_EQ(platform::playerNumber(-1.0), std::nullopt);
    EXPECT_EQ(platform::playerNumber(true), std::nullopt);
}

TEST(ElapsedEstimate, MovesWhilePlayingWithinTheTrack) {
    const auto report = [](bool playing, std::optional<double> rate, std::optional<double> elapsed,
                           std::optional<double> durationMicros) {
        platform::TrackReport r;
        r.playing = playing;
        r.playbackRate = rate;
        r.elapsedSeconds = elapsed;
        r.durationMicros = durationMicros;
        r.reportedAt = 100s;
        return r;
    };
    struct Case {
        const char* what;
        platform::TrackReport report;
        platform::Duration now;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"playing moves on at rate 1 when none is given", report(true, std::nullopt, 20, 300e6), 110s, 30.0},
        {"at the reported rate", report(true, 2.0, 20, 300e6), 110s, 40.0},
        {"paused stays", report(false, 0.0, 20, 300e6), 110s, 20.0},
        {"never past the known end", report(true, 1.0, 295, 300e6), 110s, 300.0},
        {"without a known end it goes on", report(true, 1.0, 295, std::nullopt), 110s, 305.0},
        {"never before the start", report(true, 1.0, -5, 300e6), 100s, 0.0},
        {"no position, no estimate", report(true, 1.0, std::nullopt, 300e6), 110s, std::nullopt},
        {"a clock before the report does not go back", report(true, 1.0, 20, 300e6), 90s, 20.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = platform::estimateElapsedSeconds(c.report, c.now);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.what;
        }
    }
}

}  // namespace
