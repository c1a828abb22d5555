#include "Platform/weather/WeatherCondition.h"

#include "Platform/locale/Localizer.h"

namespace platform {

namespace {

struct Entry {
    WeatherCondition condition;
    const char* rawValue;
    const char* english;
};

using enum WeatherCondition;

// One row per case, in declaration order, so a case indexes its own row.
constexpr std::array<Entry, kWeatherConditionCount> kEntries{{
    {blizzard, "blizzard", "Blizzard"},
    {blowingDust, "blowingDust", "Blowing Dust"},
    {blowingSnow, "blowingSnow", "Blowing Snow"},
    {breezy, "breezy", "Breezy"},
    {clear, "clear", "Clear"},
    {cloudy, "cloudy", "Cloudy"},
    {drizzle, "drizzle", "Drizzle"},
    {flurries, "flurries", "Flurries"},
    {foggy, "foggy", "Foggy"},
    {freezingDrizzle, "freezingDrizzle", "Freezing Drizzle"},
    {freezingRain, "freezingRain", "Freezing Rain"},
    {frigid, "frigid", "Frigid"},
    {hail, "hail", "Hail"},
    {haze, "haze", "Haze"},
    {heavyRain, "heavyRain", "Heavy Rain"},
    {heavySnow, "heavySnow", "Heavy Snow"},
    {hot, "hot", "Hot"},
    {hurricane, "hurricane", "Hurricane"},
    {isolatedThunderstorms, "isolatedThunderstorms", "Isolated Thunderstorms"},
    {mostlyClear, "mostlyClear", "Mostly Clear"},
    {mostlyCloudy, "mostlyCloudy", "Mostly Cloudy"},
    {partlyCloudy, "partlyCloudy", "Partly Cloudy"},
    {rain, "rain", "Rain"},
    {scatteredThunderstorms, "scatteredThunderstorms", "Scattered Thunderstorms"},
    {sleet, "sleet", "Sleet"},
    {smoky, "smoky", "Smoky"},
    {snow, "snow", "Snow"},
    {strongStorms, "strongStorms", "Strong Storms"},
    {sunFlurries, "sunFlurries", "Sun Flurries"},
    {sunShowers, "sunShowers", "Sun Showers"},
    {thunderstorms, "thunderstorms", "Thunderstorms"},
    {tropicalStorm, "tropicalStorm", "Tropical Storm"},
    {windy, "windy", "Windy"},
    {wintryMix, "wintryMix", "Wintry Mix"},
}};

constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (static_cast<std::size_t>(kEntries[i].condition) != i) return false;
    }
    return true;
}
static_assert(rowsInOrder());

const Entry& entry(WeatherCondition condition) {
    const auto index = static_cast<std::size_t>(condition);
    // A value cast from outside the cases reads as clear rather than past the table.
    return index < kEntries.size() ? kEntries[index] : kEntries[static_cast<std::size_t>(clear)];
}

}  // namespace

const std::array<WeatherCondition, kWeatherConditionCount>& allWeatherConditions() {
    static constexpr auto all = [] {
        std::array<WeatherCondition, kWeatherConditionCount> result{};
        for (std::size_t i = 0; i < kEntries.size(); ++i) result[i] = kEntries[i].condition;
        return result;
    }();
    return all;
}

std::optional<WeatherCondition> weatherConditionFromRawValue(QStringView rawValue) {
    for (const Entry& e : kEntries) {
        if (rawValue == QLatin1StringView(e.rawValue)) return e.condition;
    }
    return std::nullopt;
}

QString weatherConditionRawValue(WeatherCondition condition) {
    return QString::fromLatin1(entry(condition).rawValue);
}

QString weatherConditionEnglishDescription(WeatherCondition condition) {
    return QString::fromLatin1(entry(condition).english);
}

QString weatherConditionDescription(WeatherCondition condition, const Localizer& localizer) {
    return localizer.localized(weatherConditionEnglishDescription(condition),
                               QStringLiteral("Weather condition"));
}

}  // namespace platform
