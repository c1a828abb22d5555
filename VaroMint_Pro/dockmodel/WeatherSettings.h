#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/settings/WeatherTemperatureUnit.h"

#include <QString>

namespace varomint {

// The settings of a weather widget: the unit, and either the current location or a chosen place
// (latitude and longitude in degrees, and the name shown). The member defaults are the widget's.
struct WeatherSettings {
    WeatherTemperatureUnit temperatureUnit = WeatherTemperatureUnit::system;
    bool useCurrentLocation = true;
    double locationLat = 0;
    double locationLon = 0;
    QString locationName;

    bool operator==(const WeatherSettings&) const = default;

    // One member per field, all written. Reading takes the default for a missing member and
    // fails on a member of the wrong type or an unknown unit.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<WeatherSettings> decode(const platform::Value& json);
};

}  // namespace varomint
