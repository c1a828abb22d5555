#pragma once

#include "Platform/weather/WeatherCondition.h"

#include <QColor>

#include <array>
#include <cstddef>

namespace varomint {

// The kinds of sky the weather scene can draw, in a fixed order.
enum class WeatherCategory {
    clearDay,
    clearNight,
    partlyCloudyDay,
    partlyCloudyNight,
    cloudy,
    foggy,
    drizzle,
    rain,
    heavyRain,
    snow,
    storm,
};

inline constexpr std::size_t kWeatherCategoryCount = 11;

const std::array<WeatherCategory, kWeatherCategoryCount>& allWeatherCategories();

// Which sky a condition shows by day or by night; conditions without a sky of their own show a
// clear one.
WeatherCategory weatherCategory(platform::WeatherCondition condition, bool isDay);

// Drizzle, rain, heavy rain, snow and storm: their loops are shorter and faster.
bool isPrecipitation(WeatherCategory category);

// The sky's two colours, top and bottom, opaque.
struct SkyPalette {
    QColor top;
    QColor bottom;
};
SkyPalette weatherPalette(WeatherCategory category);

// A short name for logs and file names.
const char* weatherCategoryName(WeatherCategory category);

}  // namespace varomint
