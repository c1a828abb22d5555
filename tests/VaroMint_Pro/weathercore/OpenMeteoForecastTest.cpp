// Forecasts from the public Open-Meteo service, asked of a loopback server that answers as the
// service documents it.

#include "VaroMint_Pro/weather/OpenMeteoForecast.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/http/HttpClient.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/WeatherForecastSource.h"

#include "http/LoopbackHttpServer.h"
#include "http/OpenMeteoAnswer.h"
#include "http/RunTask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using varomint::OpenMeteoForecast;
using varomint::WeatherClient;
using varomint::WeatherDecodingError;
using varomint::WeatherError;
using ForecastResult = WeatherClient::ForecastResult;

const QString kPath = u"v1/forecast"_s;

// What went wrong, for a failure message.
std::string describe(const ForecastResult& result) {
    if (result) return {};
    if (const auto* decoding = std::get_if<WeatherDecodingError>(&result.error())) return decoding->description.toStdString();
    if (const auto* transfer = std::get_if<platform::Error>(&result.error())) return transfer->text.toStdString();
    return "a weather error";
}

// A simulated desktop in Berlin with no forecast service of the program's own set: the public
// service, here a loopback server, is asked.
class OpenMeteoForecastTest : public ::testing::Test {
public:
    OpenMeteoForecastTest() {
        varomint::Defaults::standard().set(varomint::SettingsKeys::weatherOpenMeteoBaseURL(), server.url().toString());
        sim.clock().setTimeZone(QTimeZone("Europe/Berlin"));
        sim.clock().setWallTime(QDateTime(QDate(2026, 3, 14), QTime(10, 20), QTimeZone("Europe/Berlin")));
    }

    ForecastResult perform(double latitude = 52.520008, double longitude = 13.404954) {
        return runTask(sim, WeatherClient::performForecastRequest(latitude, longitude))
            .value_or(std::unexpected(WeatherError::locationUnavailable()));
    }
    OpenMeteoAnswer answer() { return {.now = sim.clock().now(), .zone = QTimeZone("Europe/Berlin")}; }
    QByteArray answerWith(const std::function<void(QJsonObject&)>& change) {
        QJsonObject object = answer().object();
        change(object);
        return QJsonDocument(object).toJson();
    }

    platform::test::SimScope sim;
    LoopbackHttpServer server;
};

TEST_F(OpenMeteoForecastTest, NoServiceOfOurOwnMeansThePublicOne) {
    EXPECT_EQ(varomint::Defaults::standard().get(varomint::SettingsKeys::weatherServiceBaseURL()), QString());
    EXPECT_EQ(varomint::SettingsKeys::weatherOpenMeteoBaseURL().defaultValue(), u"https://api.open-meteo.com"_s);
    using varomint::WeatherForecastSource;
    EXPECT_EQ(varomint::weatherForecastSource(QString()), WeatherForecastSource::openMeteo);
    EXPECT_EQ(varomint::weatherForecastSource(u"  "_s), WeatherForecastSource::openMeteo);
    EXPECT_EQ(varomint::weatherForecastSource(u"https://weather.example.org"_s), WeatherForecastSource::configuredService);
}

TEST_F(OpenMeteoForecastTest, AsksForThePlaceInItsZoneAndShowsTheAnswer) {
    server.serve(kPath, answer().body(), 200, "application/json");
    const ForecastResult result = perform();
    ASSERT_TRUE(result.has_value()) << describe(result);

    ASSERT_EQ(server.requests().size(), 1);
    const LoopbackHttpServer::Request& request = server.requests().front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(QUrl(QString::fromLatin1(request.target)).path(), u"/v1/forecast"_s);
    const QUrlQuery query(QUrl(QString::fromLatin1(request.target)).query());
    EXPECT_EQ(query.queryItemValue(u"latitude"_s), u"52.520008"_s) << "the coordinate as given, not rounded";
    EXPECT_EQ(query.queryItemValue(u"longitude"_s), u"13.404954"_s);
    EXPECT_EQ(query.queryItemValue(u"timezone"_s, QUrl::FullyDecoded), u"Europe/Berlin"_s);
    EXPECT_EQ(query.queryItemValue(u"timeformat"_s), u"unixtime"_s);
    EXPECT_EQ(query.queryItemValue(u"forecast_days"_s), u"5"_s);
    EXPECT_TRUE(query.queryItemValue(u"daily"_s, QUrl::FullyDecoded).contains(u"temperature_2m_max"_s));

    // Clear now, light rain on the days after; highs and lows of today as the first day's.
    EXPECT_DOUBLE_EQ(result->current.temperature, 21.4);
    EXPECT_DOUBLE_EQ(result->current.feelsLike, 19.4);
    EXPECT_EQ(result->current.humidity, 61);
    EXPECT_EQ(result->current.condition, varomint::WeatherCondition::clear);
    EXPECT_DOUBLE_EQ(result->current.highTemperature, 24.4);
    EXPECT_DOUBLE_EQ(result->current.lowTemperature, 15.4);
    EXPECT_DOUBLE_EQ(result->current.uvIndex, 4.5);
    ASSERT_EQ(result->daily.size(), 5);
    const QDate today(2026, 3, 14);
    for (qsizetype d = 0; d < result->daily.size(); ++d)
        EXPECT_EQ(result->daily[d].date.toTimeZone(QTimeZone("Europe/Berlin")).date(), today.addDays(d)) << d;
    EXPECT_EQ(result->daily[1].symbolName, u"cloud.rain.fill"_s);
    // Hours from the next one on, at most a day of them.
    ASSERT_EQ(result->hourly.size(), varomint::WeatherForecastData::kMaxHours);
    EXPECT_EQ(result->hourly.front().date, QDateTime(today, QTime(11, 0), QTimeZone("Europe/Berlin")));
}

TEST_F(OpenMeteoForecastTest, UnreadableOrRefusedAnswersFail) {
    const QByteArray noDaily = answerWith([](QJsonObject& o) { o.remove("daily"); });
    const QByteArray noWeatherCode = answerWith([](QJsonObject& o) {
        QJsonObject current = o.value("current").toObject();
        current.remove("weather_code");
        o.insert("current", current);
    });
    const QByteArray shortColumn = answerWith([](QJsonObject& o) {
        QJsonObject hourly = o.value("hourly").toObject();
        QJsonArray temperatures = hourly.value("temperature_2m").toArray();
        temperatures.removeLast();
        hourly.insert("temperature_2m", temperatures);
        o.insert("hourly", hourly);
    });
    const QByteArray textHigh = answerWith([](QJsonObject& o) {
        QJsonObject daily = o.value("daily").toObject();
        QJsonArray highs = daily.value("temperature_2m_max").toArray();
        highs.replace(2, u"24"_s);
        daily.insert("temperature_2m_max", highs);
        o.insert("daily", daily);
    });
    const QByteArray hugeTemperature = answerWith([](QJsonObject& o) {
        QJsonObject current = o.value("current").toObject();
        current.insert("temperature_2m", 1.0e300);
        o.insert("current", current);
    });

    using Kind = WeatherError::Kind;
    const struct {
        const char* name;
        int status;
        QByteArray body;
        std::optional<Kind> kind;  // none: a decoding error
        const char* description;
    } cases[] = {
        {"refused with a reason", 400, R"({"error": true, "reason": "Latitude must be in range of -90 to 90°."})",
         Kind::serverError, "Latitude must be in range of -90 to 90°."},
        {"html 502", 502, "<html>Bad gateway</html>", Kind::invalidResponse, "Invalid server response"},
        {"reason that is no text", 429, R"({"error": true, "reason": 7})", Kind::invalidResponse, "Invalid server response"},
        {"no daily section", 200, noDaily, std::nullopt, nullptr},
        {"no current weather code", 200, noWeatherCode, std::nullopt, nullptr},
        {"a column shorter than its times", 200, shortColumn, std::nullopt, nullptr},
        {"a high that is text", 200, textHigh, std::nullopt, nullptr},
        {"a temperature out of range", 200, hugeTemperature, std::nullopt, nullptr},
        {"not json", 200, "forecast", std::nullopt, nullptr},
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

TEST_F(OpenMeteoForecastTest, HoursAndDaysTheServiceHasNoValueForAreLeftOut) {
    const QByteArray gaps = answerWith([](QJsonObject& o) {
        QJsonObject daily = o.value("daily").toObject();
        QJsonArray lows = daily.value("temperature_2m_min").toArray();
        lows.replace(0, QJsonValue::Null);
        daily.insert("temperature_2m_min", lows);
        o.insert("daily", daily);
        QJsonObject hourly = o.value("hourly").toObject();
        QJsonArray codes = hourly.value("weather_code").toArray();
        codes.replace(11, QJsonValue::Null);  // 11:00, the first hour still to come
        hourly.insert("weather_code", codes);
        o.insert("hourly", hourly);
    });
    server.serve(kPath, gaps, 200, "application/json");
    const ForecastResult result = perform();
    ASSERT_TRUE(result.has_value()) << describe(result);
    ASSERT_EQ(result->daily.size(), 4);
    EXPECT_EQ(result->daily.front().date.toTimeZone(QTimeZone("Europe/Berlin")).date(), QDate(2026, 3, 15));
    EXPECT_DOUBLE_EQ(result->current.highTemperature, 25.4) << "today's high and low come from the first full day";
    EXPECT_EQ(result->hourly.front().date, QDateTime(QDate(2026, 3, 14), QTime(12, 0), QTimeZone("Europe/Berlin")));
}

TEST_F(OpenMeteoForecastTest, WeatherCodesBecomeTheirConditions) {
    using C = varomint::WeatherCondition;
    const struct {
        double code;
        std::optional<C> condition;  // none: passed on as its number
    } cases[] = {
        {0, C::clear},          {1, C::mostlyClear},     {2, C::partlyCloudy}, {3, C::cloudy},
        {45, C::foggy},         {48, C::foggy},          {53, C::drizzle},     {57, C::freezingDrizzle},
        {61, C::rain},          {65, C::heavyRain},      {67, C::freezingRain}, {71, C::snow},
        {75, C::heavySnow},     {77, C::flurries},       {81, C::rain},        {82, C::heavyRain},
        {85, C::flurries},      {86, C::heavySnow},      {95, C::thunderstorms}, {99, C::hail},
        {4, std::nullopt},      {61.5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString raw = OpenMeteoForecast::conditionCode(c.code);
        if (c.condition) EXPECT_EQ(platform::weatherConditionFromRawValue(raw), c.condition);
        else EXPECT_EQ(raw, QString::number(c.code));
    }
}

TEST_F(OpenMeteoForecastTest, TheServiceAddressMustBeHttpsOrThisMachine) {
    const struct {
        const char* base;
        bool usable;
    } cases[] = {
        {"https://api.open-meteo.com", true}, {"https://api.open-meteo.com/", true}, {"http://127.0.0.1:8080", true},
        {"http://api.open-meteo.com", false}, {"https://api.open-meteo.com/v1", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const std::optional<QUrl> url =
            OpenMeteoForecast::forecastURL(QString::fromUtf8(c.base), 1.5, -2.25, u"America/Argentina/Buenos_Aires"_s);
        ASSERT_EQ(url.has_value(), c.usable);
        if (!url) continue;
        EXPECT_EQ(url->path(), u"/v1/forecast"_s);
        const QUrlQuery query(url->query());
        EXPECT_EQ(query.queryItemValue(u"timezone"_s, QUrl::FullyDecoded), u"America/Argentina/Buenos_Aires"_s);
        EXPECT_EQ(query.queryItemValue(u"longitude"_s), u"-2.25"_s);
    }
    varomint::Defaults::standard().set(varomint::SettingsKeys::weatherOpenMeteoBaseURL(), u"http://weather.example.org"_s);
    const ForecastResult result = perform();
    ASSERT_FALSE(result.has_value());
    const auto* error = std::get_if<platform::Error>(&result.error());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, platform::kURLErrorBadURL);
    EXPECT_TRUE(server.requests().isEmpty());
}

}  // namespace
