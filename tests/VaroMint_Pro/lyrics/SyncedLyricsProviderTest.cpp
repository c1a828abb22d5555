#include "VaroMint_Pro/nowplaying/lyrics/SyncedLyricsProvider.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/nowplaying/NowPlayingKeys.h"

#include "http/LoopbackHttpServer.h"
#include "http/RunTask.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using varomint::SyncedLyricsError;
using varomint::SyncedLyricsProvider;
using varomint::SyncedLyricsResponse;
using varomint::SyncedLyricsResult;
using Kind = SyncedLyricsError::Kind;

// A simulated desktop whose lyrics service is a loopback server; the provider is made as the
// program makes it, from the setting.
class SyncedLyricsProviderTest : public ::testing::Test {
public:
    SyncedLyricsProviderTest() {
        varomint::Defaults::standard().set(varomint::SettingsKeys::syncedLyricsBaseURL(), server.url().toString());
    }

    SyncedLyricsResult<SyncedLyricsResponse> fetch(const QString& artist, const QString& track,
                                                    const std::optional<QString>& album = std::nullopt) {
        SyncedLyricsProvider provider;
        auto result = runTask(sim, provider.fetchLyrics(artist, track, album));
        if (!result) return std::unexpected(SyncedLyricsError::networkError(QStringLiteral("the test's task never ended")));
        return *result;
    }

    platform::test::SimScope sim;
    LoopbackHttpServer server;
};

// The query items of a request target as sent: name and raw value, in order.
QList<std::pair<QString, QByteArray>> queryItems(const QByteArray& target) {
    QList<std::pair<QString, QByteArray>> items;
    const qsizetype mark = target.indexOf('?');
    if (mark < 0) return items;
    for (const QByteArray& item : target.mid(mark + 1).split('&')) {
        const qsizetype eq = item.indexOf('=');
        items.append({QString::fromLatin1(item.left(eq)), item.mid(eq + 1)});
    }
    return items;
}

TEST_F(SyncedLyricsProviderTest, SendsTheTrackAsPercentEncodedQueryItemsInOrder) {
    const struct {
        QString artist, track;
        std::optional<QString> album;
        QStringList names;
    } cases[] = {
        {u"Simon & Garfunkel"_s, u"The Sound of Silence"_s, std::nullopt, {u"artist_name"_s, u"track_name"_s}},
        {u"Beyoncé"_s, u"Déjà Vu"_s, u""_s, {u"artist_name"_s, u"track_name"_s}},
        {u"AC/DC"_s, u"T.N.T. = 1+1?"_s, u"High Voltage #1"_s,
         {u"artist_name"_s, u"track_name"_s, u"album_name"_s}},
        {u" Mötley Crüe "_s, u"Dr. Feelgood"_s, u"Dr. Feelgood (Remastered)"_s,
         {u"artist_name"_s, u"track_name"_s, u"album_name"_s}},
    };
    server.serve(u"api/get"_s, R"({"id": 1})", 200, "application/json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.artist.toStdString());
        const qsizetype before = server.requests().size();
        ASSERT_TRUE(fetch(c.artist, c.track, c.album).has_value());
        ASSERT_EQ(server.requests().size(), before + 1);
        const LoopbackHttpServer::Request& request = server.requests().last();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.headers.value("user-agent"), "VaroMintPro/1.0");
        EXPECT_TRUE(request.target.startsWith("/api/get?")) << request.target.toStdString();
        const auto items = queryItems(request.target);
        QStringList names;
        for (const auto& [name, value] : items) {
            names.append(name);
            // A raw blank, "&", "=", "+" or "?" would change what the service reads.
            for (char reserved : QByteArrayLiteral(" &=+?#")) {
                EXPECT_FALSE(value.contains(reserved)) << name.toStdString() << ": " << value.toStdString();
            }
        }
        EXPECT_EQ(names, c.names);
        QStringList sent;
        for (const auto& item : items) sent.append(QUrl::fromPercentEncoding(item.second));
        QStringList expected{c.artist, c.track};
        if (c.album && !c.album->isEmpty()) expected.append(*c.album);
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(SyncedLyricsProviderTest, AnswersMapToRecordsOrErrors) {
    const struct {
        int status;
        QByteArray body;
        std::optional<Kind> error;
        std::optional<QString> syncedLyrics;
    } cases[] = {
        {404, R"({"syncedLyrics": "[00:01]a"})", Kind::notFound, {}},
        {500, "oops", Kind::notFound, {}},
        {200, R"({"syncedLyrics": null})", {}, {}},
        {200, "{}", {}, {}},
        {200, R"({"syncedLyrics": "[00:01]a", "extra": [1, 2]})", {}, u"[00:01]a"_s},
        {200, "[]", Kind::decodingError, {}},
        {200, R"({"id": "7"})", Kind::decodingError, {}},
        {200, R"({"syncedLyrics": 5})", Kind::decodingError, {}},
        {200, "<html>", Kind::decodingError, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        server.serve(u"api/get"_s, c.body, c.status, "application/json");
        const auto result = fetch(u"A"_s, u"T"_s);
        if (c.error) {
            ASSERT_FALSE(result.has_value());
            EXPECT_EQ(result.error().kind(), *c.error);
            if (*c.error == Kind::decodingError) {
                EXPECT_TRUE(result.error().errorDescription().startsWith(u"Decoding error: "_s))
                    << result.error().errorDescription().toStdString();
            }
        } else {
            ASSERT_TRUE(result.has_value()) << result.error().errorDescription().toStdString();
            EXPECT_EQ(result->syncedLyrics, c.syncedLyrics);
        }
    }
}

TEST_F(SyncedLyricsProviderTest, TransportFailuresAreNetworkErrors) {
    server.dropConnection(u"api/get"_s);
    const auto dropped = fetch(u"A"_s, u"T"_s);
    ASSERT_FALSE(dropped.has_value());
    EXPECT_EQ(dropped.error().kind(), Kind::networkError);
    EXPECT_TRUE(dropped.error().errorDescription().startsWith(u"Network error: "_s));

    // Lyrics are outside input: an answer past the limit is refused, not read.
    server.serve(u"api/get"_s, QByteArray(SyncedLyricsProvider::kMaxAnswerBytes + 1, ' '), 200);
    const auto oversized = fetch(u"A"_s, u"T"_s);
    ASSERT_FALSE(oversized.has_value());
    EXPECT_EQ(oversized.error().kind(), Kind::networkError);
}

TEST_F(SyncedLyricsProviderTest, AServerThatNeverAnswersFailsAtTheExchangeLimit) {
    server.hold(u"api/get"_s);
    SyncedLyricsProvider provider;
    auto handle = platform::spawn(sim.platform().executor().main(), provider.fetchLyrics(u"A"_s, u"T"_s, {}));
    QDeadlineTimer guard(10000);
    while (server.requests().isEmpty() && !guard.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        sim.exec().runUntilIdle();
    }
    ASSERT_EQ(server.requests().size(), 1);
    sim.exec().advance(SyncedLyricsProvider::kExchangeLimit - 1s);
    EXPECT_FALSE(handle.isDone());
    sim.exec().advance(1s);
    ASSERT_TRUE(handle.isDone());
    const auto result = *handle.value();
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind(), Kind::networkError);
}

TEST_F(SyncedLyricsProviderTest, AnEndpointThatIsNoAddressIsAnInvalidURL) {
    varomint::Defaults::standard().set(varomint::SettingsKeys::syncedLyricsBaseURL(), u"not an address"_s);
    const auto result = fetch(u"A"_s, u"T"_s);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind(), Kind::invalidURL);
    EXPECT_EQ(result.error().errorDescription(), u"Invalid URL"_s);
}

TEST(SyncedLyricsDecoding, ReadsEveryFieldOfTheRecordByType) {
    const auto full = SyncedLyricsProvider::decode(R"({"id": 9007199254740993, "trackName": "T", "artistName": "A",
        "albumName": "B", "duration": 201.5, "instrumental": false, "plainLyrics": "p", "syncedLyrics": "s"})");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*full, (SyncedLyricsResponse{9007199254740993, u"T"_s, u"A"_s, u"B"_s, 201.5, false, u"p"_s, u"s"_s}));

    const QByteArray wrongTypes[] = {
        R"({"id": 1.5})",          R"({"id": 1e30})",          R"({"trackName": 1})",
        R"({"duration": "201"})",  R"({"instrumental": 0})",   R"({"plainLyrics": {}})",
        R"({"artistName": true})", R"({"albumName": ["B"]})",
    };
    for (const QByteArray& body : wrongTypes) {
        const auto result = SyncedLyricsProvider::decode(body);
        ASSERT_FALSE(result.has_value()) << body.toStdString();
        EXPECT_EQ(result.error().kind(), Kind::decodingError) << body.toStdString();
    }
}

}  // namespace
