#pragma once

#include <QString>

#include <optional>

namespace varomint {

// One place a geocoder names: its coordinate and the address parts it knows.
struct WeatherPlacemark {
    double latitude = 0;
    double longitude = 0;
    std::optional<QString> locality;
    std::optional<QString> subAdministrativeArea;
    std::optional<QString> administrativeArea;
    std::optional<QString> name;
    std::optional<QString> country;
    bool operator==(const WeatherPlacemark&) const = default;
};

}  // namespace varomint
