#include "VaroMint_Pro/weather/WeatherClient.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/http/HttpClient.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"

#include "WeatherTestSupport.h"
#include "http/LoopbackHttpServer.h"
#include "http/RunTask.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;
using varomint::WeatherClient;
using varomint::WeatherDecodingError;
using varomint::WeatherError;
using varomint::WeatherForecastData;
using varomint::WeatherForecastStore;
using ForecastResult = WeatherClient::ForecastResult;
using weathertest::answerJson;

const QString kPath = u"v3/weather"_s;

// A simulated desktop whose weather service is a loopback server, named by the setting as the
// program reads it.
class WeatherClientTest : public ::testing::Test {
public:
    WeatherClientTest() {
        varomint::Defaults::standard().set(varomint::SettingsKeys::weatherServiceBaseURL(), server.url().toString());
        sim.clock().setTimeZone(QTimeZone("Europe/Berlin"));
    }

    ForecastResult perform(double latitude = 52.520008, double longitude = 13.404954) {
        return runTask(sim, WeatherClient::performForecastRequest(latitude, longitude))
            .value_or(std::unexpected(WeatherError::locationUnavailable()));
    }

    // Starts every fetch before any of them is answered, then waits for all.
    // A caller with `cancelFirst` is cancelled once all have started.
    std::vector<ForecastResult> fetchTogether(WeatherForecastStore& store, const QList<std::pair<double, double>>& places,
                                              bool cancelFirst = false) {
        std::vector<platform::TaskHandle<ForecastResult>> handles;
        for (const auto& [latitude, longitude] : places)
            handles.push_back(platform::spawn(sim.platform().executor().main(), store.fetch(latitude, longitude)));
        sim.exec().runUntilIdle();
        if (cancelFirst) handles.front().cancel();
        QDeadlineTimer guard(20000);
        const auto allDone = [&] { return std::ranges::all_of(handles, [](const auto& h) { return h.isDone(); }); };
        while (!allDone() && !guard.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            sim.exec().runUntilIdle();
        }
        std::vector<ForecastResult> results;
        for (const auto& handle : handles) results.push_back(handle.value().value_or(std::unexpected(WeatherError::locationUnavailable())));
        return results;
    }

    platform::test::SimScope sim;
    LoopbackHttpServer server;
};

TEST_F(WeatherClientTest, PostsTheExactCoordinateAndTimeZoneAsJson) {
    server.serve(kPath, answerJson(), 200, "application/json");
    ASSERT_TRUE(perform(52.520008, -0.1276).has_value());
    ASSERT_EQ(server.requests().size(), 1);
    const LoopbackHttpServer::Request& request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_FALSE(request.headers.contains("authorization"));
}

TEST_F(WeatherClientTest, RequestBodyCarriesTheCoordinateUnrounded) {
    const varomint::WeatherForecastRequest body{52.520008, -0.1276, u"Europe/Berlin"_s};
    EXPECT_EQ(body.encoded(), R"({"latitude":52.520008,"longitude":-0.1276,"timezone":"Europe/Berlin"})");
    const varomint::WeatherForecastRequest quoted{0.1 + 0.2, 13, u"Odd\"Zone"_s};
    const QJsonObject decoded = QJsonDocument::fromJson(quoted.encoded()).object();
    EXPECT_EQ(decoded.value("latitude").toDouble(), 0.1 + 0.2);
    EXPECT_EQ(decoded.value("timezone").toString(), u"Odd\"Zone"_s);
}

TEST_F(WeatherClientTest, SuccessfulAnswerBecomesTheForecast) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(sim.clock().now().toSecsSinceEpoch(), Qt::UTC);
    QJsonObject current = weathertest::currentJson();
    current.insert("extra", QJsonObject{{"nested", 1}});
    QJsonObject day = weathertest::dayJson(now.addDays(1).toString(Qt::ISODate));
    day.insert("unused", true);
    QByteArray body = QJsonDocument(QJsonObject{{"current", current},
                                                {"daily", QJsonArray{day}},
                                                {"hourly", QJsonArray{weathertest::hourJson(now.addSecs(3600).toString(Qt::ISODate))}},
                                                {"alerts", QJsonArray{}}})
                          .toJson();
    server.serve(kPath, body, 200, "application/json");
    const ForecastResult result = perform();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->current.symbolName, u"cloud.sun.fill"_s);
    EXPECT_EQ(result->current.humidity, 45);
    ASSERT_EQ(result->daily.size(), 1);
    EXPECT_EQ(result->daily[0].symbolName, u"cloud.rain.fill"_s);
    ASSERT_EQ(result->hourly.size(), 1);
    EXPECT_EQ(result->hourly[0].date, now.addSecs(3600));

    server.serve(kPath, answerJson(), 200, "application/json");
    const ForecastResult empty = perform();
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->daily.isEmpty());
    EXPECT_TRUE(empty->hourly.isEmpty());
}

TEST_F(WeatherClientTest, UnsuccessfulOrUnreadableAnswersFail) {
    QJsonObject noUv = weathertest::currentJson();
    noUv.remove("uvIndex");
    QJsonObject textTemperature = weathertest::currentJson();
    textTemperature.insert("temperature", "21");
    QJsonObject hugeHumidity = weathertest::currentJson();
    hugeHumidity.insert("humidity", 1.0e300);
    const QByteArray noHourly = QJsonDocument(QJsonObject{{"current", weathertest::currentJson()}, {"daily", QJsonArray{}}}).toJson();
    const QByteArray hugeHour = answerJson(weathertest::currentJson(), {},
                                           QJsonArray{weathertest::hourJson(u"2030-01-01T00:00:00Z"_s, -2.0e6)});
    const QByteArray badDay = answerJson(weathertest::currentJson(), QJsonArray{QJsonObject{{"date", "2030-01-01T00:00:00Z"}}});

    using Kind = WeatherError::Kind;
    const struct {
        const char* name;
        int status;
        QByteArray body;
        std::optional<Kind> kind;  // none: a decoding error
        const char* description;
    } cases[] = {
        {"server error text", 500, R"({"error": "Quota <b>exceeded</b>"})", Kind::serverError, "Quota <b>exceeded</b>"},
        {"error text on 400 with other keys", 400, R"({"error": "Bad coordinate", "code": 7})", Kind::serverError, "Bad coordinate"},
        {"html 404", 404, "<html><body>Not here</body></html>", Kind::invalidResponse, "Invalid server response"},
        {"html 503", 503, "<html>busy</html>", Kind::invalidResponse, "Invalid server response"},
        {"204 empty", 204, "", Kind::invalidResponse, "Invalid server response"},
        {"error body on 201", 201, R"({"error": 5})", Kind::invalidResponse, "Invalid server response"},
        {"missing hourly", 200, noHourly, std::nullopt, nullptr},
        {"missing uvIndex", 200, answerJson(noUv), std::nullopt, nullptr},
        {"text temperature", 200, answerJson(textTemperature), std::nullopt, nullptr},
        {"huge humidity", 200, answerJson(hugeHumidity), std::nullopt, nullptr},
        {"huge hour temperature", 200, hugeHour, std::nullopt, nullptr},
        {"day without condition", 200, badDay, std::nullopt, nullptr},
        {"not json", 200, "weather", std::nullopt, nullptr},
        {"error body on 200", 200, R"({"error": "nope"})", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.serve(kPath, c.body, c.status, "application/json");
        const ForecastResult result = perform();
        ASSERT_FALSE(result.has_value());
        if (c.kind) {
            const auto* error = std::get_if<WeatherError>(&result.error());
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->kind(), *c.kind);
            EXPECT_EQ(error->errorDescription(sim.localizer()), QString::fromUtf8(c.description));
        } else {
            EXPECT_TRUE(std::holds_alternative<WeatherDecodingError>(result.error()));
        }
    }
}

TEST_F(WeatherClientTest, OversizedAnswerIsRefusedByTheTransfer) {
    server.serve(kPath, QByteArray(WeatherClient::kMaxAnswerBytes + 1, ' ') + answerJson(), 200, "application/json");
    const ForecastResult result = perform();
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(std::holds_alternative<platform::Error>(result.error()));
}

TEST_F(WeatherClientTest, ServiceAddressMustBeHttpsOrThisMachine) {
    const struct {
        const char* base;
        const char* url;  // null: refused
    } cases[] = {
        {"https://forecast.example.net", "https://forecast.example.net/v3/weather"},
        {"https://weather.example.org:8443/", "https://weather.example.org:8443/v3/weather"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/v3/weather"},
        {"http://weather.example.org", nullptr},
        {"ftp://weather.example.org", nullptr},
        {"https://weather.example.org/other", nullptr},
        {"https://weather.example.org?key=1", nullptr},
        {"https://user@weather.example.org", nullptr},
        {"not an address", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const std::optional<QUrl> url = WeatherClient::weatherForecastURL(QString::fromUtf8(c.base));
        EXPECT_EQ(url.has_value(), c.url != nullptr);
        if (url && c.url) {
            EXPECT_EQ(url->toString(), QString::fromUtf8(c.url));
        }
    }
    varomint::Defaults::standard().set(varomint::SettingsKeys::weatherServiceBaseURL(), u"http://weather.example.org"_s);
    const ForecastResult result = perform();
    ASSERT_FALSE(result.has_value());
    const auto* error = std::get_if<platform::Error>(&result.error());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, platform::kURLErrorBadURL);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(WeatherClientTest, ConcurrentFetchesForOneCellShareOneExchange) {
    server.serve(kPath, answerJson(), 200, "application/json");
    QList<std::pair<double, double>> asked;
    WeatherForecastStore store([&asked](double latitude, double longitude) {
        asked.append({latitude, longitude});
        return WeatherClient::performForecastRequest(latitude, longitude);
    });
    const std::vector<ForecastResult> results = fetchTogether(store, {{48.8566, 2.3522}, {48.857, 2.352}, {40.7128, -74.006}});
    ASSERT_EQ(results.size(), 3u);
    for (const auto& result : results) EXPECT_TRUE(result.has_value());
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(server.count(kPath), 2);
    // The shared exchange carries the first caller's own coordinate, unrounded.
    EXPECT_EQ(asked, (QList<std::pair<double, double>>{{48.8566, 2.3522}, {40.7128, -74.006}}));
    EXPECT_EQ(store.size(), 0u);  // fetching never stores

    // Once it has ended, the next fetch asks again.
    fetchTogether(store, {{48.857, 2.352}});
    EXPECT_EQ(server.count(kPath), 3);
}

TEST_F(WeatherClientTest, CancellingTheCreatorLeavesTheSharedExchangeRunning) {
    server.serve(kPath, answerJson(), 200, "application/json");
    WeatherForecastStore store(&WeatherClient::performForecastRequest);
    const std::vector<ForecastResult> results = fetchTogether(store, {{1.001, 2.001}, {1.002, 2.002}}, true);
    EXPECT_EQ(server.count(kPath), 1);
    for (const auto& result : results) EXPECT_TRUE(result.has_value());
}

TEST_F(WeatherClientTest, SharedFailureReachesEveryCallerAndIsNotKept) {
    server.serve(kPath, R"({"error": "Try later"})", 503, "application/json");
    WeatherForecastStore store(&WeatherClient::performForecastRequest);
    const std::vector<ForecastResult> results = fetchTogether(store, {{10.001, 20.001}, {10.004, 19.996}});
    ASSERT_EQ(server.count(kPath), 1);
    for (const auto& result : results) {
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), varomint::WeatherFailure(WeatherError::serverError(u"Try later"_s)));
    }
    server.serve(kPath, answerJson(), 200, "application/json");
    EXPECT_TRUE(fetchTogether(store, {{10.001, 20.001}}).front().has_value());
    EXPECT_EQ(server.count(kPath), 2);
}

TEST_F(WeatherClientTest, TheClientFetchesAndRemembers) {
    server.serve(kPath, answerJson(), 200, "application/json");
    WeatherClient client(sim.platform());
    const double latitude = -71.2345, longitude = 101.5;
    const auto result = runTask(sim, client.fetchForecast(latitude, longitude));
    ASSERT_TRUE(result && result->has_value());
    EXPECT_FALSE(client.hasFreshForecast(latitude, longitude));
    client.storeForecast(**result, u"Station"_s, latitude, longitude);
    EXPECT_TRUE(client.hasFreshForecast(latitude, longitude));
    EXPECT_TRUE(client.isForecastFresh(WeatherClient::forecastCacheKey(latitude, longitude)));
    EXPECT_EQ(client.cachedLocationName(latitude, longitude), u"Station"_s);
}

}  // namespace
