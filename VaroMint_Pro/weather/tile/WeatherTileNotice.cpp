#include "VaroMint_Pro/weather/tile/WeatherTileNotice.h"

#include "Platform/http/HttpClient.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {

const QString kComment = QStringLiteral("Weather tile without a forecast");

QString transferReason(const platform::Error& error, const platform::Localizer& localizer) {
    if (error.domain == platform::kURLErrorDomain) {
        switch (error.code) {
        case platform::kURLErrorNotConnectedToInternet:
        case platform::kURLErrorCannotConnectToHost:
        case platform::kURLErrorTimedOut:
            return localizer.localized(QStringLiteral("No network"), kComment);
        case platform::kURLErrorBadURL:
        case platform::kURLErrorUnsupportedURL:
            return localizer.localized(QStringLiteral("Service address not usable"), kComment);
        default:
            break;
        }
    }
    return localizer.localized(QStringLiteral("Service unavailable"), kComment);
}

}  // namespace

QString weatherTileReason(const WeatherFailure& failure, const platform::Localizer& localizer) {
    struct Reason {
        const platform::Localizer& localizer;
        QString operator()(const WeatherError& error) const {
            switch (error.kind()) {
            case WeatherError::Kind::locationDenied:
            case WeatherError::Kind::locationUnavailable:
            case WeatherError::Kind::cityNotFound:
            case WeatherError::Kind::noLocationService:
            case WeatherError::Kind::noTimeZoneCity:
            case WeatherError::Kind::placeSearchUnavailable:
                return error.errorDescription(localizer);
            case WeatherError::Kind::serverError:
            case WeatherError::Kind::invalidResponse:
                break;
            }
            return localizer.localized(QStringLiteral("Service unavailable"), kComment);
        }
        QString operator()(const WeatherDecodingError&) const {
            return localizer.localized(QStringLiteral("Service unavailable"), kComment);
        }
        QString operator()(const platform::Error& error) const { return transferReason(error, localizer); }
    };
    return std::visit(Reason{localizer}, failure);
}

QString weatherTileTitle(const platform::Localizer& localizer) {
    return localizer.localized(QStringLiteral("Weather"), kComment);
}

}  // namespace varomint
