#pragma once

#include "VaroMint_Pro/weather/WeatherModels.h"
#include "VaroMint_Pro/weather/WeatherWire.h"

#include <QDateTime>
#include <QStringView>

namespace platform {
class Localizer;
}

namespace varomint {

// The condition a code names; clear for an empty or unknown code, which is logged.
WeatherCondition weatherConditionFromCode(QStringView code);

// The display model of a decoded answer, converted at `now`: elements whose date does not
// parse are dropped, hours before `now` too, and the lists are cut to the model's bounds.
WeatherForecastData makeWeatherForecastData(const WeatherForecastResponse& response, const QDateTime& now,
                                            const platform::Localizer& localizer);

}  // namespace varomint
