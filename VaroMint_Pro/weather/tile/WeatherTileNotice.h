#pragma once

#include "VaroMint_Pro/weather/WeatherError.h"

#include <QString>

namespace platform {
class Localizer;
}

namespace varomint {

// Why the weather tile has no forecast to show, in a few words that fit it: the place cannot be
// had, the network or the service does not answer, or the service's address cannot be used.
QString weatherTileReason(const WeatherFailure& failure, const platform::Localizer& localizer);

// The tile's own name, shown over its sky while it has no forecast.
QString weatherTileTitle(const platform::Localizer& localizer);

}  // namespace varomint
