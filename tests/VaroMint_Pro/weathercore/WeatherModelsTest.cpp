#include "Platform/weather/WeatherCondition.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/WeatherDates.h"
#include "VaroMint_Pro/weather/WeatherModels.h"

#include "Platform/sim/SimLocalizer.h"

#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Qt::StringLiterals;
using platform::WeatherCondition;
using varomint::GeocodingResult;
using varomint::IsoDateParser;
using varomint::WeatherClient;
using enum platform::WeatherCondition;

TEST(WeatherConditionTest, EveryCaseReadsBackFromItsRawValueAndHasItsOwnText) {
    QSet<QString> raws, descriptions;
    for (const WeatherCondition condition : platform::allWeatherConditions()) {
        const QString raw = platform::weatherConditionRawValue(condition);
        EXPECT_EQ(platform::weatherConditionFromRawValue(raw), condition) << raw.toStdString();
        raws.insert(raw);
        descriptions.insert(platform::weatherConditionEnglishDescription(condition));
    }
    EXPECT_EQ(raws.size(), qsizetype(platform::kWeatherConditionCount));
    EXPECT_EQ(descriptions.size(), qsizetype(platform::kWeatherConditionCount));
    EXPECT_EQ(platform::weatherConditionRawValue(scatteredThunderstorms), u"scatteredThunderstorms"_s);
    EXPECT_EQ(platform::weatherConditionEnglishDescription(partlyCloudy), u"Partly Cloudy"_s);
}

TEST(WeatherConditionTest, OnlyTheExactRawValueNamesACase) {
    for (const QString& raw : {u""_s, u"PartlyCloudy"_s, u"partlycloudy"_s, u" partlyCloudy"_s, u"partly_cloudy"_s, u"tornado"_s})
        EXPECT_EQ(platform::weatherConditionFromRawValue(raw), std::nullopt) << raw.toStdString();
}

TEST(WeatherConditionTest, DescriptionIsTranslatedByItsEnglishText) {
    platform::sim::SimLocalizer localizer;
    localizer.setTranslation(u"Heavy Rain"_s, u"Starkregen"_s);
    EXPECT_EQ(platform::weatherConditionDescription(heavyRain, localizer), u"Starkregen"_s);
    EXPECT_EQ(platform::weatherConditionDescription(rain, localizer), u"Rain"_s);
}

TEST(WeatherSymbolTest, DayAndNightColumns) {
    const struct {
        WeatherCondition condition;
        const char* day;
        const char* night;
    } cases[] = {
        {blowingDust, "sun.dust.fill", "moon.dust.fill"},
        {clear, "sun.max.fill", "moon.stars.fill"},
        {haze, "sun.haze.fill", "moon.haze.fill"},
        {mostlyClear, "sun.max.fill", "moon.stars.fill"},
        {mostlyCloudy, "cloud.sun.fill", "cloud.moon.fill"},
        {partlyCloudy, "cloud.sun.fill", "cloud.moon.fill"},
        {sunFlurries, "sun.snow.fill", "cloud.snow.fill"},
        {sunShowers, "sun.rain.fill", "cloud.moon.rain.fill"},
        {blizzard, "wind.snow", "wind.snow"},
        {breezy, "wind", "wind"},
        {freezingRain, "cloud.sleet.fill", "cloud.sleet.fill"},
        {frigid, "thermometer.snowflake", "thermometer.snowflake"},
        {heavyRain, "cloud.heavyrain.fill", "cloud.heavyrain.fill"},
        {hot, "thermometer.sun.fill", "thermometer.sun.fill"},
        {isolatedThunderstorms, "cloud.bolt.fill", "cloud.bolt.fill"},
        {strongStorms, "cloud.bolt.rain.fill", "cloud.bolt.rain.fill"},
        {smoky, "smoke.fill", "smoke.fill"},
        {tropicalStorm, "tropicalstorm", "tropicalstorm"},
        {cloudy, "cloud.fill", "cloud.fill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::weatherConditionRawValue(c.condition).toStdString());
        EXPECT_EQ(varomint::weatherConditionSymbolName(c.condition, true), QLatin1StringView(c.day));
        EXPECT_EQ(varomint::weatherConditionSymbolName(c.condition, false), QLatin1StringView(c.night));
    }
    // Only the eight above have a night symbol of their own.
    int ownNight = 0;
    for (const WeatherCondition condition : platform::allWeatherConditions())
        ownNight += varomint::weatherConditionSymbolName(condition, true) != varomint::weatherConditionSymbolName(condition, false);
    EXPECT_EQ(ownNight, 8);
}

TEST(WeatherErrorTest, DescriptionsAreLocalizedExceptTheServersOwnText) {
    platform::sim::SimLocalizer localizer;
    localizer.setTranslation(u"City not found"_s, u"Stadt nicht gefunden"_s, u"Weather geocoding error"_s);
    localizer.setTranslation(u"Location unavailable"_s, u"Standort nicht verfügbar"_s, u"Weather location error"_s);
    localizer.setTranslation(u"Invalid server response"_s, u"Ungültige Antwort"_s, u"Weather service error"_s);
    localizer.setTranslation(u"Try later"_s, u"Später"_s);
    const struct {
        varomint::WeatherError error;
        QString description;
    } cases[] = {
        {varomint::WeatherError::serverError(u"Try later"_s), u"Try later"_s},
        {varomint::WeatherError::cityNotFound(), u"Stadt nicht gefunden"_s},
        {varomint::WeatherError::locationDenied(), u"Location access denied"_s},
        {varomint::WeatherError::locationUnavailable(), u"Standort nicht verfügbar"_s},
        {varomint::WeatherError::invalidResponse(), u"Ungültige Antwort"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.errorDescription(localizer), c.description);
        EXPECT_EQ(varomint::weatherFailureDescription(c.error, localizer), c.description);
    }
}

TEST(GeocodingResultTest, DisplayNameKeepsEmptyPartsAndLeavesOutMissingOnes) {
    const struct {
        std::optional<QString> admin1, country;
        const char* expected;
    } cases[] = {
        {std::nullopt, u"United States"_s, "Springfield, United States"},
        {u""_s, u"United States"_s, "Springfield, , United States"},
        {u"Illinois"_s, u"United States"_s, "Springfield, Illinois, United States"},
        {std::nullopt, std::nullopt, "Springfield"},
    };
    for (const auto& c : cases) {
        const GeocodingResult result{u"Springfield"_s, 39.8, -89.6, c.country, c.admin1};
        EXPECT_EQ(result.displayName(), QLatin1StringView(c.expected));
    }
}

TEST(GeocodingResultTest, IdentityIsTheUnroundedShortestCoordinate) {
    const struct {
        double latitude, longitude;
        const char* id;
    } cases[] = {
        {40.7128, -74.006, "40.7128,-74.006"},
        {52, 13, "52.0,13.0"},
        {0.1 + 0.2, -0.0, "0.30000000000000004,-0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ((GeocodingResult{u"x"_s, c.latitude, c.longitude, {}, {}}.id()), QLatin1StringView(c.id));
}

TEST(GeocodingResultTest, MissingAndEmptyOptionalsDifferInEqualityAndHash) {
    const GeocodingResult missing{u"Springfield"_s, 1, 2, u"US"_s, std::nullopt};
    const GeocodingResult empty{u"Springfield"_s, 1, 2, u"US"_s, u""_s};
    EXPECT_NE(missing, empty);
    EXPECT_NE(qHash(missing), qHash(empty));
    EXPECT_EQ(qHash(missing), qHash(GeocodingResult(missing)));
    const QSet<GeocodingResult> set{missing, empty, missing};
    EXPECT_EQ(set.size(), 2);
}

TEST(ForecastCacheKeyTest, HundredthsRoundedHalfAwayAndPrintedShortest) {
    const struct {
        double latitude, longitude;
        const char* key;
    } cases[] = {
        {48.8566, 2.3522, "48.86,2.35"},
        {48.857, 2.352, "48.86,2.35"},
        {52, 13, "52.0,13.0"},
        {0.004, 0.005, "0.0,0.01"},
        {-0.004, -0.005, "0.0,-0.01"},
        {-0.0, 0.0049, "0.0,0.0"},
        {-33.8675, 151.2070, "-33.87,151.21"},
        {52.520008, 13.404954, "52.52,13.4"},
    };
    for (const auto& c : cases) EXPECT_EQ(WeatherClient::forecastCacheKey(c.latitude, c.longitude), QLatin1StringView(c.key));
}

TEST(ForecastDateTest, TheTwoFormsAndWhatFailsBoth) {
    const QDateTime noon(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    const struct {
        const char* text;
        bool whole, fractional;
        QDateTime expected;
    } cases[] = {
        {"2025-03-01T12:00:00Z", true, false, noon},
        {"2025-03-01T13:30:00+01:30", true, false, noon},
        {"2025-03-01T07:00:00-05:00", true, false, noon},
        {"2025-03-01T12:00:00.000Z", false, true, noon},
        {"2025-03-01T12:00:00.25Z", false, true, noon.addMSecs(250)},
        {"2025-03-01", false, false, {}},
        {"2025-03-01T12:00:00", false, false, {}},
        {"2025-03-01 12:00:00Z", false, false, {}},
        {"2025-02-30T12:00:00Z", false, false, {}},
        {"2025-03-01T24:00:00Z", false, false, {}},
        {"2025-03-01T12:00:60Z", false, false, {}},
        {"2025-03-01T12:00:00+0100", false, false, {}},
        {"2025-03-01T12:00:00+24:00", false, false, {}},
        {"2025-03-01T12:00:00+01:60", false, false, {}},
        {"0000-01-01T00:00:00Z", false, false, {}},
        {"2025-03-01T12:00:00.1234567890Z", false, false, {}},
        {"\u0662\u0660\u0662\u0665-03-01T12:00:00Z", false, false, {}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WeatherClient::isoDateFormatter().parse(text).has_value(), c.whole);
        EXPECT_EQ(WeatherClient::isoFractionalDateFormatter().parse(text).has_value(), c.fractional);
        const std::optional<QDateTime> parsed = varomint::parseForecastDate(text);
        EXPECT_EQ(parsed.has_value(), c.expected.isValid());
        if (parsed) {
            EXPECT_EQ(*parsed, c.expected);
        }
    }
}

}  // namespace
