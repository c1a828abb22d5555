#pragma once

#include "VaroMint_Pro/dockmodel/WeatherSettings.h"

#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

class WeatherClient;

// Fills `weather`'s forecast memory for a weather widget's place, so that its panel opens on a
// fresh forecast: the place is resolved, and a forecast is asked for only when none fresh is held.
// Nothing waits for it; every failure is dropped. [main]
void prefetchWeatherForecast(platform::Platform& platform, std::shared_ptr<WeatherClient> weather,
                             WeatherSettings settings);

}  // namespace varomint
