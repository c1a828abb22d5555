#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>

// Keys of the weather services the weather widgets ask.
namespace varomint::SettingsKeys {

// A forecast service of the program's own protocol (scheme and host) the weather widgets ask
// instead of the public one; empty, as it starts, for none. Tests point it at their own server.
const SettingsKey<QString>& weatherServiceBaseURL();
// The public Open-Meteo forecast service (scheme and host), asked while no service of the
// program's own is set; tests point it at their own server.
const SettingsKey<QString>& weatherOpenMeteoBaseURL();
// Where typed city names and coordinates are looked up (search and reverse geocoding).
const SettingsKey<QString>& weatherGeocodingBaseURL();

}  // namespace varomint::SettingsKeys
