#include "VaroMint_Pro/nowplaying/lyrics/LyricsService.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimHttpClient.h"
#include "Platform/test/SimScope.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using varomint::LyricsService;
using varomint::SyncedLyrics;
using varomint::SyncedLyricsProvider;

// How often a signal was sent.
class Count {
public:
    template <typename Signal>
    Count(LyricsService& service, Signal signal) {
        QObject::connect(&service, signal, &service, [this] { ++count_; });
    }
    int count() const { return count_; }
    void clear() { count_ = 0; }

private:
    int count_ = 0;
};

const QString kService = u"https://lyrics.test"_s;
const QString kThreeLines = u"[ti:Song]\n[00:05.00]five\n[00:10.00]ten\n[00:20.00]twenty"_s;

QByteArray recordWith(const QString& syncedLyrics) {
    return QJsonDocument(QJsonObject{{u"syncedLyrics"_s, syncedLyrics}}).toJson();
}

// The service with its own provider against scripted answers of the simulated network, which
// come after a delay of virtual time.
class LyricsServiceTest : public ::testing::Test {
public:
    LyricsServiceTest()
        : http(sim.journal()), service(std::make_unique<SyncedLyricsProvider>(http, kService)),
          lyricsChanged(service, &LyricsService::currentLyricsChanged),
          indexChanged(service, &LyricsService::currentLineIndexChanged),
          loadingChanged(service, &LyricsService::isLoadingChanged) {}

    void answer(const QString& artist, const QString& title, QByteArray body, platform::Duration delay = 100ms,
                int status = 200, const std::optional<QString>& album = std::nullopt) {
        const SyncedLyricsProvider provider(http, kService);
        http.route(*provider.lookupURL(artist, title, album),
                   platform::sim::SimHttpRoute{status, std::move(body), std::nullopt, delay});
    }
    qsizetype requests() { return sim.journal().count(u"http.request"_s); }
    QString shownTrack() const { return service.currentLyrics() ? service.currentLyrics()->trackId : QString(); }
    void clearSpies() {
        lyricsChanged.clear();
        indexChanged.clear();
        loadingChanged.clear();
    }

    platform::test::SimScope sim;
    platform::sim::SimHttpClient http;
    LyricsService service;
    Count lyricsChanged;
    Count indexChanged;
    Count loadingChanged;
};

TEST_F(LyricsServiceTest, ALookupShowsTheParsedLinesAndCachesThem) {
    answer(u"Artist"_s, u"Song"_s, recordWith(kThreeLines), 100ms, 200, u"Album"_s);
    service.loadLyrics(u"Artist"_s, u"Song"_s, u"Album"_s);
    EXPECT_TRUE(service.isLoading());
    sim.exec().advance(1s);
    EXPECT_FALSE(service.isLoading());
    ASSERT_TRUE(service.currentLyrics().has_value());
    EXPECT_EQ(service.currentLyrics()->trackId, u"artist|song"_s);
    EXPECT_EQ(service.currentLyrics()->lines.size(), 3);
    EXPECT_TRUE(service.isCached(u"artist|song"_s));
    EXPECT_EQ(loadingChanged.count(), 2);
    EXPECT_EQ(lyricsChanged.count(), 1);
}

TEST_F(LyricsServiceTest, TheCacheAnswersOtherLetterCasesAndAlbumsAtOnce) {
    answer(u"Été Band"_s, u"Song"_s, recordWith(kThreeLines), 100ms, 200, u"Album"_s);
    service.loadLyrics(u"Été Band"_s, u"Song"_s, u"Album"_s);
    sim.exec().advance(1s);
    service.updateCurrentLine(12);
    ASSERT_EQ(service.currentLineIndex(), 1);

    const struct {
        QString artist, title;
        std::optional<QString> album;
    } hits[] = {
        {u"été band"_s, u"SONG"_s, std::nullopt},
        {u"ÉTÉ BAND"_s, u"song"_s, u"Another Album"_s},
        {u"Été Band"_s, u"Song"_s, u"Album"_s},
    };
    const qsizetype asked = requests();
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.artist.toStdString());
        service.loadLyrics(hit.artist, hit.title, hit.album);
        EXPECT_FALSE(service.isLoading());
        EXPECT_EQ(shownTrack(), u"été band|song"_s);
        EXPECT_EQ(service.currentLineIndex(), 0);  // until the next position report
        service.updateCurrentLine(12);
        EXPECT_EQ(service.currentLineIndex(), 1);
    }
    EXPECT_EQ(requests(), asked);
}

TEST_F(LyricsServiceTest, TheCurrentLineLeadsItsTimeStamp) {
    answer(u"A"_s, u"T"_s, recordWith(kThreeLines));
    service.loadLyrics(u"A"_s, u"T"_s, std::nullopt);
    sim.exec().advance(1s);
    const struct {
        double time;
        int index;
    } cases[] = {{0, 0}, {9.6, 0}, {9.8, 1}, {19.8, 2}, {45, 2}, {4.75, 0}, {-3, 0}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        service.updateCurrentLine(c.time);
        EXPECT_EQ(service.currentLineIndex(), c.index) << c.time;
    }
    // Seeking back moves the index back; the same index again tells nobody.
    service.updateCurrentLine(45);
    service.updateCurrentLine(0);
    EXPECT_EQ(service.currentLineIndex(), 0);
    indexChanged.clear();
    service.updateCurrentLine(1);
    service.updateCurrentLine(4.69);
    EXPECT_EQ(indexChanged.count(), 0);
}

TEST_F(LyricsServiceTest, WithoutLyricsAPositionReportChangesNothing) {
    service.updateCurrentLine(30);
    EXPECT_EQ(service.currentLineIndex(), 0);
    EXPECT_EQ(indexChanged.count() + lyricsChanged.count() + loadingChanged.count(), 0);
}

TEST_F(LyricsServiceTest, ALaterTrackWinsOverAnOlderAnswer) {
    answer(u"A"_s, u"First"_s, recordWith(u"[00:01]first"_s), 1s);
    answer(u"A"_s, u"Second"_s, recordWith(u"[00:01]second"_s), 3s);
    service.loadLyrics(u"A"_s, u"First"_s, std::nullopt);
    sim.exec().advance(500ms);
    service.loadLyrics(u"A"_s, u"Second"_s, std::nullopt);
    sim.exec().advance(2s);  // the first answer's time has passed
    EXPECT_TRUE(service.isLoading());
    EXPECT_FALSE(service.currentLyrics().has_value());
    EXPECT_FALSE(service.isCached(u"a|first"_s));
    sim.exec().advance(2s);
    EXPECT_FALSE(service.isLoading());
    EXPECT_EQ(shownTrack(), u"a|second"_s);
    EXPECT_EQ(service.currentLyrics()->lines.value(0).text, u"second"_s);
}

TEST_F(LyricsServiceTest, ClearingAbandonsTheLookupAndKeepsTheCache) {
    service.cacheLyrics(u"a|kept"_s, SyncedLyrics{{{1, u"kept"_s}}, u"a|kept"_s});
    answer(u"A"_s, u"T"_s, recordWith(kThreeLines), 1s);
    service.loadLyrics(u"A"_s, u"T"_s, std::nullopt);
    service.clearLyrics();
    EXPECT_FALSE(service.isLoading());
    sim.exec().advance(2s);
    EXPECT_FALSE(service.currentLyrics().has_value());
    EXPECT_FALSE(service.isLoading());
    EXPECT_FALSE(service.isCached(u"a|t"_s));
    EXPECT_TRUE(service.isCached(u"a|kept"_s));
}

TEST_F(LyricsServiceTest, AnEmptyArtistOrTitleStopsALookupAndAsksNothing) {
    const struct {
        QString artist, title;
    } cases[] = {{u""_s, u"T"_s}, {u"A"_s, u""_s}};
    answer(u"A"_s, u"Running"_s, recordWith(kThreeLines), 1s);
    for (const auto& c : cases) {
        service.loadLyrics(u"A"_s, u"Running"_s, std::nullopt);
        const qsizetype asked = requests();
        service.loadLyrics(c.artist, c.title, std::nullopt);
        EXPECT_FALSE(service.isLoading());
        sim.exec().advance(2s);
        EXPECT_EQ(requests(), asked);
        EXPECT_FALSE(service.currentLyrics().has_value());
        EXPECT_FALSE(service.isLoading());
    }
}

TEST_F(LyricsServiceTest, AnswersWithoutUsableLinesEndIdleAndAreAskedAgain) {
    const struct {
        const char* name;
        QByteArray body;
        int status;
    } cases[] = {
        {"not found", recordWith(kThreeLines), 404},
        {"empty synced lyrics", recordWith(u""_s), 200},
        {"metadata only", recordWith(u"[ar:A]\n[ti:T]"_s), 200},
        {"no synced lyrics", R"({"plainLyrics": "words", "instrumental": false})", 200},
        {"undecodable", "[]", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(u"A"_s, u"T"_s, c.body, 100ms, c.status);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const qsizetype asked = requests();
            service.loadLyrics(u"A"_s, u"T"_s, std::nullopt);
            EXPECT_TRUE(service.isLoading());
            sim.exec().advance(1s);
            EXPECT_EQ(requests(), asked + 1);
            EXPECT_FALSE(service.isLoading());
            EXPECT_FALSE(service.currentLyrics().has_value());
        }
        EXPECT_EQ(service.cachedCount(), 0);
    }
}

TEST_F(LyricsServiceTest, AFullCacheGivesUpOneEntryForANewTrack) {
    QStringList keys;
    for (int i = 0; i < LyricsService::maxCacheSize; ++i) {
        keys.append(u"artist|song %1"_s.arg(i));
        service.cacheLyrics(keys.last(), SyncedLyrics{{{1, u"line"_s}}, keys.last()});
    }
    ASSERT_EQ(service.cachedCount(), LyricsService::maxCacheSize);
    // Replacing an entry makes no room.
    service.cacheLyrics(keys.first(), SyncedLyrics{{{2, u"again"_s}}, keys.first()});
    EXPECT_EQ(service.cachedCount(), LyricsService::maxCacheSize);

    answer(u"New"_s, u"Track"_s, recordWith(kThreeLines));
    service.loadLyrics(u"New"_s, u"Track"_s, std::nullopt);
    sim.exec().advance(1s);
    EXPECT_EQ(service.cachedCount(), LyricsService::maxCacheSize);
    EXPECT_TRUE(service.isCached(u"new|track"_s));
    qsizetype gone = 0;
    for (const QString& key : keys) gone += !service.isCached(key);
    EXPECT_EQ(gone, 1);
}

TEST_F(LyricsServiceTest, ALookupOutlivingItsServiceTouchesNothing) {
    answer(u"A"_s, u"T"_s, recordWith(kThreeLines), 1s);
    auto owned = std::make_unique<LyricsService>(std::make_unique<SyncedLyricsProvider>(http, kService));
    owned->loadLyrics(u"A"_s, u"T"_s, std::nullopt);
    sim.exec().runUntilIdle();
    owned.reset();
    sim.exec().advance(2s);
    EXPECT_TRUE(sim.exec().isIdle());
}

}  // namespace
