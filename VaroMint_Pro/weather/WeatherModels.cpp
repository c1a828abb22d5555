#include "VaroMint_Pro/weather/WeatherModels.h"

#include <QHashFunctions>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace varomint {

QString shortestNumberText(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

QString GeocodingResult::id() const {
    return shortestNumberText(latitude) + u',' + shortestNumberText(longitude);
}

QString GeocodingResult::displayName() const {
    QStringList parts{name};
    if (admin1) parts.append(*admin1);
    if (country) parts.append(*country);
    return parts.join(QStringLiteral(", "));
}

std::size_t qHash(const GeocodingResult& result, std::size_t seed) {
    // A missing text and an empty one hash apart, as they compare apart.
    const auto optionalHash = [](const std::optional<QString>& text, std::size_t s) {
        return text ? ::qHash(*text, s) ^ 1u : ::qHash(0, s);
    };
    return qHashMulti(seed, result.name, result.latitude, result.longitude, optionalHash(result.country, seed),
                      optionalHash(result.admin1, seed));
}

QString weatherConditionSymbolName(WeatherCondition condition, bool isDay) {
    using enum WeatherCondition;
    const auto pick = [isDay](const char* day, const char* night) {
        return QString::fromLatin1(isDay ? day : night);
    };
    switch (condition) {
    case blizzard:
    case blowingSnow: return pick("wind.snow", "wind.snow");
    case blowingDust: return pick("sun.dust.fill", "moon.dust.fill");
    case breezy:
    case windy: return pick("wind", "wind");
    case clear:
    case mostlyClear: return pick("sun.max.fill", "moon.stars.fill");
    case cloudy: return pick("cloud.fill", "cloud.fill");
    case drizzle: return pick("cloud.drizzle.fill", "cloud.drizzle.fill");
    case flurries:
    case heavySnow:
    case snow: return pick("cloud.snow.fill", "cloud.snow.fill");
    case foggy: return pick("cloud.fog.fill", "cloud.fog.fill");
    case freezingDrizzle:
    case freezingRain:
    case sleet:
    case wintryMix: return pick("cloud.sleet.fill", "cloud.sleet.fill");
    case frigid: return pick("thermometer.snowflake", "thermometer.snowflake");
    case hail: return pick("cloud.hail.fill", "cloud.hail.fill");
    case haze: return pick("sun.haze.fill", "moon.haze.fill");
    case heavyRain: return pick("cloud.heavyrain.fill", "cloud.heavyrain.fill");
    case hot: return pick("thermometer.sun.fill", "thermometer.sun.fill");
    case hurricane: return pick("hurricane", "hurricane");
    case isolatedThunderstorms: return pick("cloud.bolt.fill", "cloud.bolt.fill");
    case mostlyCloudy:
    case partlyCloudy: return pick("cloud.sun.fill", "cloud.moon.fill");
    case rain: return pick("cloud.rain.fill", "cloud.rain.fill");
    case scatteredThunderstorms:
    case strongStorms:
    case thunderstorms: return pick("cloud.bolt.rain.fill", "cloud.bolt.rain.fill");
    case smoky: return pick("smoke.fill", "smoke.fill");
    case sunFlurries: return pick("sun.snow.fill", "cloud.snow.fill");
    case sunShowers: return pick("sun.rain.fill", "cloud.moon.rain.fill");
    case tropicalStorm: return pick("tropicalstorm", "tropicalstorm");
    }
    return QStringLiteral("cloud.fill");
}

}  // namespace varomint
