#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

class Localizer;

// The weather-condition cases the forecast service reports. The raw value of each case is its
// name as spelled here, which is the text the service sends.
enum class WeatherCondition : std::uint8_t {
    blizzard,
    blowingDust,
    blowingSnow,
    breezy,
    clear,
    cloudy,
    drizzle,
    flurries,
    foggy,
    freezingDrizzle,
    freezingRain,
    frigid,
    hail,
    haze,
    heavyRain,
    heavySnow,
    hot,
    hurricane,
    isolatedThunderstorms,
    mostlyClear,
    mostlyCloudy,
    partlyCloudy,
    rain,
    scatteredThunderstorms,
    sleet,
    smoky,
    snow,
    strongStorms,
    sunFlurries,
    sunShowers,
    thunderstorms,
    tropicalStorm,
    windy,
    wintryMix,
};

inline constexpr std::size_t kWeatherConditionCount = 34;

// Every case, in declaration order.
const std::array<WeatherCondition, kWeatherConditionCount>& allWeatherConditions();

// The case whose raw value equals `rawValue` exactly (case-sensitive), or none.
std::optional<WeatherCondition> weatherConditionFromRawValue(QStringView rawValue);

QString weatherConditionRawValue(WeatherCondition condition);

// The short English phrase for people, before translation.
QString weatherConditionEnglishDescription(WeatherCondition condition);

// That phrase in the user's language.
QString weatherConditionDescription(WeatherCondition condition, const Localizer& localizer);

} // namespace platform
