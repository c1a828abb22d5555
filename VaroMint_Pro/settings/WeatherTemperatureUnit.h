#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The temperature unit of the weather widget: the system's, Celsius or Fahrenheit.
enum class WeatherTemperatureUnit { system, celsius, fahrenheit };
VAROMINT_SETTINGS_ENUM(WeatherTemperatureUnit, json, system, celsius, fahrenheit);

}  // namespace varomint
