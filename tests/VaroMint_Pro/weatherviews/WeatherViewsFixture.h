#pragma once

#include "fixtures/TestPictures.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimHttpClient.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"
#include "VaroMint_Pro/weather/WeatherClient.h"

#include <QJsonArray>
#include <QWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

namespace weatherviewstest {

using namespace std::chrono_literals;

// Near Berlin, configured by hand so that the place resolves without any lookup; each test takes
// a place of its own.
inline double nextLatitude() {
    static int tests = 0;
    return 52.52 + 0.1 * ++tests;
}
inline constexpr double kLongitude = 13.405;

inline QJsonObject current(double temperature = 21.5, const QString& code = QStringLiteral("rain"), bool isDay = true) {
    return QJsonObject{{"temperature", temperature}, {"feelsLike", 19.0}, {"conditionCode", code},
                       {"humidity", 50},            {"windSpeed", 3.0},  {"uvIndex", 2.0},
                       {"isDay", isDay},            {"high", 24.0},      {"low", 12.0}};
}

// An answer of the weather service: current conditions, and `days` days and `hours` hours from
// the simulated clock's now on.
inline QByteArray answer(const QDateTime& now, QJsonObject currentConditions = current(), int days = 5, int hours = 24) {
    QJsonArray daily, hourly;
    for (int d = 0; d < days; ++d)
        daily.append(QJsonObject{{"date", QDateTime(now.date().addDays(d), QTime(0, 0), Qt::UTC).toString(Qt::ISODate)},
                                 {"conditionCode", "cloudy"},
                                 {"high", 10.0 + d},
                                 {"low", 2.0 + d}});
    const QDateTime hour = QDateTime(now.date(), QTime(now.time().hour(), 0), Qt::UTC).addSecs(3600);
    for (int h = 0; h < hours; ++h)
        hourly.append(QJsonObject{{"date", hour.addSecs(3600 * h).toString(Qt::ISODate)},
                                  {"temperature", 5.0 + h},
                                  {"conditionCode", "snow"},
                                  {"isDay", true}});
    return QJsonDocument(QJsonObject{{"current", currentConditions}, {"daily", daily}, {"hourly", hourly}}).toJson();
}

// `widget` drawn at three times its size over dark grey, as a PNG at `path`.
inline void savePicture(QWidget& widget, const QString& path) {
    varomint::test::enlargedTestPicture(widget, 3, Qt::darkGray).save(path);
}

// A simulated desktop at a fixed wall time whose weather service is a scripted address answering
// in virtual time.
class WeatherViewsTest : public ::testing::Test {
protected:
    WeatherViewsTest() {
        sim.clock().setTimeZone(QTimeZone("UTC"));
        sim.clock().setWallTime(QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC));
        varomint::Defaults::standard().set(varomint::SettingsKeys::weatherServiceBaseURL(),
                                           QStringLiteral("https://weather.test"));
    }

    platform::sim::SimHttpClient& http() { return static_cast<platform::sim::SimHttpClient&>(sim.platform().httpClient()); }
    static QUrl service() { return QUrl(QStringLiteral("https://weather.test/v3/weather")); }

    void serve(QByteArray body, int status = 200, platform::Duration delay = {}) {
        http().route(service(), {.status = status, .body = std::move(body), .delay = delay});
    }
    void serveForecast(QJsonObject currentConditions = current()) {
        serve(answer(sim.clock().now(), std::move(currentConditions)));
    }
    void failWith(const QString& message) {
        serve(QJsonDocument(QJsonObject{{"error", message}}).toJson(), 500);
    }
    qsizetype requests() { return sim.journal().count(QStringLiteral("http.request")); }

    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }

    // A forecast put in the cache `age` ago for the place.
    void cache(platform::Duration age, QJsonObject currentConditions = current(), std::optional<QString> name = {},
               std::optional<double> at = {}) {
        const QDateTime now = sim.clock().now();
        sim.clock().setWallTime(now.addMSecs(-std::chrono::duration_cast<std::chrono::milliseconds>(age).count()));
        auto decoded = varomint::WeatherClient::ForecastResponse::decode(answer(sim.clock().now(), currentConditions));
        EXPECT_TRUE(decoded);
        if (decoded)
            weather->storeForecast(varomint::WeatherClient::makeForecastData(*decoded), name, at.value_or(latitude),
                                   kLongitude);
        sim.clock().setWallTime(now);
    }

    platform::test::SimScope sim;
    const std::shared_ptr<varomint::WeatherClient> weather = std::make_shared<varomint::WeatherClient>(sim.platform());
    const double latitude = nextLatitude();
};

}  // namespace weatherviewstest
