#include "VaroMint_Pro/weather/WeatherForecastConversion.h"
#include "VaroMint_Pro/weather/WeatherWire.h"

#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"

#include "WeatherTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::WeatherCondition;
using varomint::makeWeatherForecastData;
using varomint::WeatherForecastResponse;
using varomint::WeatherWireDay;
using varomint::WeatherWireHour;

const QDateTime kNow(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);

QString stamp(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

WeatherForecastResponse baseResponse() {
    WeatherForecastResponse response;
    response.current = {.temperature = 21.5, .feelsLike = 20, .conditionCode = u"partlyCloudy"_s, .humidity = 44.5,
                        .windSpeed = 3.25, .uvIndex = 4.5, .isDay = false, .high = 24, .low = 12};
    return response;
}

class WeatherConversionTest : public ::testing::Test {
public:
    varomint::WeatherForecastData convert(const WeatherForecastResponse& response) {
        return makeWeatherForecastData(response, kNow, localizer);
    }

    platform::test::SimScope sim;
    platform::sim::SimLocalizer localizer;
};

TEST_F(WeatherConversionTest, CurrentConditionsAreCopiedWithDescriptionSymbolAndNoName) {
    const varomint::WeatherSnapshot current = convert(baseResponse()).current;
    EXPECT_EQ(current, (varomint::WeatherSnapshot{.temperature = 21.5, .feelsLike = 20,
                                                  .conditionDescription = u"Partly Cloudy"_s,
                                                  .symbolName = u"cloud.moon.fill"_s, .highTemperature = 24,
                                                  .lowTemperature = 12, .humidity = 45, .windSpeed = 3.25,
                                                  .uvIndex = 4.5, .isDay = false, .locationName = {},
                                                  .condition = WeatherCondition::partlyCloudy}));
}

TEST_F(WeatherConversionTest, DaysUseTheDaySymbolWhateverTheHour) {
    WeatherForecastResponse response = baseResponse();
    response.daily = {{stamp(kNow.addDays(1)), u"partlyCloudy"_s, 9, 1}};
    const auto days = convert(response).daily;
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0], (varomint::DayForecast{kNow.addDays(1), u"cloud.sun.fill"_s, 9, 1, u"Partly Cloudy"_s}));
}

TEST_F(WeatherConversionTest, HumidityRoundsHalfAwayAndStaysAPercentage) {
    const struct {
        double wire;
        int kept;
    } cases[] = {{44.5, 45}, {44.4, 44}, {72.5, 73}, {0.4, 0}, {99.5, 100}, {100.4, 100}, {250, 100}, {-0.5, 0}, {-40, 0}, {1.0e6, 100}};
    for (const auto& c : cases) {
        WeatherForecastResponse response = baseResponse();
        response.current.humidity = c.wire;
        EXPECT_EQ(convert(response).current.humidity, c.kept) << c.wire;
    }
}

TEST_F(WeatherConversionTest, UnknownConditionCodesShowClearAndAreLogged) {
    weathertest::LogCapture log(sim);
    const struct {
        QString code;
        bool isDay;
        const char* symbol;
    } cases[] = {{u"tornado"_s, true, "sun.max.fill"}, {u"tornado"_s, false, "moon.stars.fill"}, {u""_s, true, "sun.max.fill"}};
    for (const auto& c : cases) {
        WeatherForecastResponse response = baseResponse();
        response.current.conditionCode = c.code;
        response.current.isDay = c.isDay;
        const auto current = convert(response).current;
        EXPECT_EQ(current.condition, WeatherCondition::clear);
        EXPECT_EQ(current.conditionDescription, u"Clear"_s);
        EXPECT_EQ(current.symbolName, QLatin1StringView(c.symbol));
    }
    const QStringList lines = log.lines();
    EXPECT_EQ(lines.filter(u"[Weather] Unknown condition code - \"tornado\" shown as clear"_s).size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(u"[Weather] Unknown condition code - \"\" shown as clear"_s).size(), 1);
}

TEST_F(WeatherConversionTest, FiveParseableDaysAreKeptInTheServicesOrder) {
    weathertest::LogCapture log(sim);
    const struct {
        const char* name;
        int unparseable;  // index of the day with a bare date, or -1
        QList<int> kept;
    } cases[] = {
        {"seven good days", -1, {0, 1, 2, 3, 4}},
        {"second of seven bad", 1, {0, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherForecastResponse response = baseResponse();
        for (int i = 0; i < 7; ++i) {
            const QString date = i == c.unparseable ? kNow.addDays(i).date().toString(Qt::ISODate) : stamp(kNow.addDays(i));
            response.daily.append(WeatherWireDay{date, u"rain"_s, double(i), 0});
        }
        QList<int> kept;
        for (const auto& day : convert(response).daily) kept.append(int(day.highTemperature));
        EXPECT_EQ(kept, c.kept);
    }
    EXPECT_EQ(log.lines(), QStringList{u"[Weather] Unreadable date dropped - daily: \"2025-03-02\""_s});
}

TEST_F(WeatherConversionTest, HoursFromNowOnInTheirOwnOrderAtMostADay) {
    const auto hoursAt = [](QList<qint64> offsets) {
        QList<WeatherWireHour> hours;
        for (const qint64 seconds : offsets)
            hours.append(WeatherWireHour{stamp(kNow.addSecs(seconds)), double(seconds), u"snow"_s, true});
        return hours;
    };
    QList<qint64> thirtyHours;
    for (int i = 1; i <= 30; ++i) thirtyHours.append(i * 3600);
    const struct {
        const char* name;
        QList<qint64> offsets;
        QList<qint64> kept;
    } cases[] = {
        {"exactly now kept, a second earlier dropped", {-1, 0, 3600}, {0, 3600}},
        {"all in the past", {-7200, -3600, -1}, {}},
        {"out of order stays so", {7200, 3600, -3600, 10800}, {7200, 3600, 10800}},
        {"thirty future hours", thirtyHours, thirtyHours.mid(0, 24)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherForecastResponse response = baseResponse();
        response.hourly = hoursAt(c.offsets);
        QList<qint64> kept;
        for (const auto& hour : convert(response).hourly) kept.append(qint64(hour.temperature));
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(WeatherConversionTest, HourKeepsItsConditionAndNightSymbol) {
    WeatherForecastResponse response = baseResponse();
    response.hourly = {{u"2025-03-01T14:00:00.000+01:00"_s, -3, u"sunShowers"_s, false}};
    const auto hours = convert(response).hourly;
    ASSERT_EQ(hours.size(), 1);
    EXPECT_EQ(hours[0], (varomint::HourForecast{kNow.addSecs(3600), -3, u"cloud.moon.rain.fill"_s,
                                                WeatherCondition::sunShowers, false}));
}

}  // namespace
