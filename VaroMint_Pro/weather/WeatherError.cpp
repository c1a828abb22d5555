#include "VaroMint_Pro/weather/WeatherError.h"

#include "Platform/locale/Localizer.h"

namespace varomint {

QString WeatherError::errorDescription(const platform::Localizer& localizer) const {
    switch (kind_) {
    case Kind::serverError:
        return message_;
    case Kind::cityNotFound:
        return localizer.localized(QStringLiteral("City not found"), QStringLiteral("Weather geocoding error"));
    case Kind::locationDenied:
        return localizer.localized(QStringLiteral("Location access denied"), QStringLiteral("Weather location error"));
    case Kind::locationUnavailable:
        return localizer.localized(QStringLiteral("Location unavailable"), QStringLiteral("Weather location error"));
    case Kind::invalidResponse:
        return localizer.localized(QStringLiteral("Invalid server response"), QStringLiteral("Weather service error"));
    case Kind::noLocationService:
        return localizer.localized(QStringLiteral("No location service"), QStringLiteral("Weather location error"));
    case Kind::noTimeZoneCity:
        return localizer.localized(QStringLiteral("No city chosen"), QStringLiteral("Weather location error"));
    case Kind::placeSearchUnavailable:
        return localizer.localized(QStringLiteral("City search unavailable"), QStringLiteral("Weather geocoding error"));
    }
    return {};
}

QString weatherFailureDescription(const WeatherFailure& failure, const platform::Localizer& localizer) {
    struct Describe {
        const platform::Localizer& localizer;
        QString operator()(const WeatherError& error) const { return error.errorDescription(localizer); }
        QString operator()(const WeatherDecodingError& error) const { return error.description; }
        QString operator()(const platform::Error& error) const { return error.text; }
    };
    return std::visit(Describe{localizer}, failure);
}

}  // namespace varomint
