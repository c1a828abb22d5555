#include "VaroMint_Pro/weather/scene/WeatherCategory.h"

namespace varomint {

using platform::WeatherCondition;

const std::array<WeatherCategory, kWeatherCategoryCount>& allWeatherCategories() {
    static constexpr std::array<WeatherCategory, kWeatherCategoryCount> all{
        WeatherCategory::clearDay, WeatherCategory::clearNight, WeatherCategory::partlyCloudyDay,
        WeatherCategory::partlyCloudyNight, WeatherCategory::cloudy, WeatherCategory::foggy,
        WeatherCategory::drizzle, WeatherCategory::rain, WeatherCategory::heavyRain,
        WeatherCategory::snow, WeatherCategory::storm};
    return all;
}

WeatherCategory weatherCategory(WeatherCondition condition, bool isDay) {
    switch (condition) {
    case WeatherCondition::partlyCloudy:
    case WeatherCondition::mostlyCloudy:
        return isDay ? WeatherCategory::partlyCloudyDay : WeatherCategory::partlyCloudyNight;
    case WeatherCondition::cloudy:
        return WeatherCategory::cloudy;
    case WeatherCondition::foggy:
    case WeatherCondition::haze:
    case WeatherCondition::smoky:
        return WeatherCategory::foggy;
    case WeatherCondition::drizzle:
    case WeatherCondition::freezingDrizzle:
    case WeatherCondition::sunShowers:
        return WeatherCategory::drizzle;
    case WeatherCondition::rain:
        return WeatherCategory::rain;
    case WeatherCondition::heavyRain:
    case WeatherCondition::freezingRain:
        return WeatherCategory::heavyRain;
    case WeatherCondition::snow:
    case WeatherCondition::heavySnow:
    case WeatherCondition::flurries:
    case WeatherCondition::sunFlurries:
    case WeatherCondition::blowingSnow:
    case WeatherCondition::blizzard:
    case WeatherCondition::sleet:
    case WeatherCondition::wintryMix:
    case WeatherCondition::hail:
        return WeatherCategory::snow;
    case WeatherCondition::thunderstorms:
    case WeatherCondition::isolatedThunderstorms:
    case WeatherCondition::scatteredThunderstorms:
    case WeatherCondition::strongStorms:
    case WeatherCondition::tropicalStorm:
    case WeatherCondition::hurricane:
        return WeatherCategory::storm;
    case WeatherCondition::clear:
    case WeatherCondition::mostlyClear:
    case WeatherCondition::breezy:
    case WeatherCondition::windy:
    case WeatherCondition::hot:
    case WeatherCondition::frigid:
    case WeatherCondition::blowingDust:
        break;
    }
    return isDay ? WeatherCategory::clearDay : WeatherCategory::clearNight;
}

bool isPrecipitation(WeatherCategory category) {
    switch (category) {
    case WeatherCategory::drizzle:
    case WeatherCategory::rain:
    case WeatherCategory::heavyRain:
    case WeatherCategory::snow:
    case WeatherCategory::storm:
        return true;
    default:
        return false;
    }
}

SkyPalette weatherPalette(WeatherCategory category) {
    const auto rgb = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
    switch (category) {
    case WeatherCategory::clearDay: return {rgb(0.15, 0.42, 0.85), rgb(0.35, 0.62, 0.9)};
    case WeatherCategory::clearNight: return {rgb(0.04, 0.05, 0.18), rgb(0.08, 0.1, 0.3)};
    case WeatherCategory::partlyCloudyDay: return {rgb(0.22, 0.45, 0.78), rgb(0.4, 0.58, 0.82)};
    case WeatherCategory::partlyCloudyNight: return {rgb(0.06, 0.08, 0.22), rgb(0.12, 0.15, 0.35)};
    case WeatherCategory::cloudy: return {rgb(0.5, 0.53, 0.58), rgb(0.62, 0.65, 0.7)};
    case WeatherCategory::foggy: return {rgb(0.58, 0.6, 0.64), rgb(0.68, 0.7, 0.74)};
    case WeatherCategory::drizzle: return {rgb(0.38, 0.42, 0.52), rgb(0.48, 0.52, 0.6)};
    case WeatherCategory::rain: return {rgb(0.22, 0.27, 0.38), rgb(0.32, 0.36, 0.46)};
    case WeatherCategory::heavyRain: return {rgb(0.15, 0.18, 0.28), rgb(0.25, 0.28, 0.38)};
    case WeatherCategory::snow: return {rgb(0.65, 0.72, 0.82), rgb(0.8, 0.85, 0.92)};
    case WeatherCategory::storm: return {rgb(0.1, 0.11, 0.2), rgb(0.18, 0.2, 0.28)};
    }
    return {rgb(0.15, 0.42, 0.85), rgb(0.35, 0.62, 0.9)};
}

const char* weatherCategoryName(WeatherCategory category) {
    switch (category) {
    case WeatherCategory::clearDay: return "clearDay";
    case WeatherCategory::clearNight: return "clearNight";
    case WeatherCategory::partlyCloudyDay: return "partlyCloudyDay";
    case WeatherCategory::partlyCloudyNight: return "partlyCloudyNight";
    case WeatherCategory::cloudy: return "cloudy";
    case WeatherCategory::foggy: return "foggy";
    case WeatherCategory::drizzle: return "drizzle";
    case WeatherCategory::rain: return "rain";
    case WeatherCategory::heavyRain: return "heavyRain";
    case WeatherCategory::snow: return "snow";
    case WeatherCategory::storm: return "storm";
    }
    return "clearDay";
}

}  // namespace varomint
