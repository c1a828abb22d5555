#pragma once

#include "VaroMint_Pro/settings/WeatherTemperatureUnit.h"

#include <QString>

namespace platform {
class Localizer;
}

namespace varomint {

// Whether temperatures read in Fahrenheit: always for that unit, and for the system unit when
// the user's locale measures the United States way.
bool showsFahrenheit(WeatherTemperatureUnit unit, const platform::Localizer& localizer);

// A Celsius temperature as the weather views show it: whole degrees, halves away from zero,
// and "°" with no unit letter ("22°", "-3°"). A value that has no whole number to show (not
// finite, or beyond any sensible reading) gives "--°" rather than a made-up number.
QString weatherTemperatureText(double celsius, bool fahrenheit);

}  // namespace varomint
