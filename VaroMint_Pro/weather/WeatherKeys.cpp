#include "VaroMint_Pro/weather/WeatherKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

// A public forecast service that needs no key.
constexpr QLatin1StringView kWeatherOpenMeteoBaseURL{"https://api.open-meteo.com"};
// A geocoder that speaks the Nominatim search and reverse interface.
constexpr QLatin1StringView kWeatherGeocodingBaseURL{"https://nominatim.openstreetmap.org"};

}  // namespace

VAROMINT_SETTINGS_KEY(weatherServiceBaseURL, QString)
VAROMINT_SETTINGS_KEY(weatherOpenMeteoBaseURL, QString, kWeatherOpenMeteoBaseURL)
VAROMINT_SETTINGS_KEY(weatherGeocodingBaseURL, QString, kWeatherGeocodingBaseURL)

}  // namespace varomint::SettingsKeys
