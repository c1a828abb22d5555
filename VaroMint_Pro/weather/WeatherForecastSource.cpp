#include "VaroMint_Pro/weather/WeatherForecastSource.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"

namespace varomint {

WeatherForecastSource weatherForecastSource(const QString& configuredBaseURL) {
    return configuredBaseURL.trimmed().isEmpty() ? WeatherForecastSource::openMeteo
                                                 : WeatherForecastSource::configuredService;
}

WeatherForecastSource currentWeatherForecastSource() {
    return weatherForecastSource(Defaults::standard().get(SettingsKeys::weatherServiceBaseURL()));
}

}  // namespace varomint
