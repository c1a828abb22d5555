#pragma once

#include "VaroMint_Pro/dockmodel/WeatherSettings.h"

namespace platform {
class Platform;
}

namespace varomint {

// Fills the forecast memory for a weather widget's place, so that its panel opens on a fresh
// forecast: the place is resolved, and a forecast is asked for only when none fresh is held.
// Nothing waits for it; every failure is dropped. [main]
void prefetchWeatherForecast(platform::Platform& platform, WeatherSettings settings);

}  // namespace varomint
