#include "VaroMint_Pro/dockmodel/WeatherSettings.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kTemperatureUnitKey{"temperatureUnit"};
constexpr QLatin1StringView kUseCurrentLocationKey{"useCurrentLocation"};
constexpr QLatin1StringView kLocationLatKey{"locationLat"};
constexpr QLatin1StringView kLocationLonKey{"locationLon"};
constexpr QLatin1StringView kLocationNameKey{"locationName"};

JsonDecoded<WeatherTemperatureUnit> decodeUnit(const platform::Value& value) {
    return jsonFields::rawValue<WeatherTemperatureUnit>(value, QLatin1StringView("WeatherTemperatureUnit"));
}

}  // namespace

platform::Value WeatherSettings::toJson() const {
    return platform::ValueMap{
        {QString(kTemperatureUnitKey), QString(toRaw(temperatureUnit))},
        {QString(kUseCurrentLocationKey), useCurrentLocation},
        {QString(kLocationLatKey), locationLat},
        {QString(kLocationLonKey), locationLon},
        {QString(kLocationNameKey), locationName},
    };
}

JsonDecoded<WeatherSettings> WeatherSettings::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    const WeatherSettings defaults;
    JsonDecoded<std::optional<WeatherTemperatureUnit>> unit =
        jsonFields::optionalAs(json, kTemperatureUnitKey, decodeUnit);
    if (!unit) return std::unexpected(unit.error());
    JsonDecoded<std::optional<bool>> useCurrent = jsonFields::optionalBoolean(json, kUseCurrentLocationKey);
    if (!useCurrent) return std::unexpected(useCurrent.error());
    JsonDecoded<std::optional<double>> lat = jsonFields::optionalNumber(json, kLocationLatKey);
    if (!lat) return std::unexpected(lat.error());
    JsonDecoded<std::optional<double>> lon = jsonFields::optionalNumber(json, kLocationLonKey);
    if (!lon) return std::unexpected(lon.error());
    JsonDecoded<std::optional<QString>> name = jsonFields::optionalString(json, kLocationNameKey);
    if (!name) return std::unexpected(name.error());
    return WeatherSettings{
        unit->value_or(defaults.temperatureUnit), useCurrent->value_or(defaults.useCurrentLocation),
        lat->value_or(defaults.locationLat),      lon->value_or(defaults.locationLon),
        name->value_or(defaults.locationName),
    };
}

}  // namespace varomint
