#pragma once

#include <QString>

namespace varomint {

// Where forecasts come from: the public Open-Meteo service, unless a service of the program's
// own protocol is set ("weatherServiceBaseURL"), which is then asked in that protocol.
enum class WeatherForecastSource { openMeteo, configuredService };

// The source for that setting as it reads: blanks alone set no service.
WeatherForecastSource weatherForecastSource(const QString& configuredBaseURL);
WeatherForecastSource currentWeatherForecastSource();

}  // namespace varomint
