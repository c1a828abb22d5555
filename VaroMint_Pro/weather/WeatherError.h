#pragma once

#include "Platform/core/Error.h"

#include <QString>

#include <expected>
#include <variant>

namespace platform {
class Localizer;
}

namespace varomint {

// The weather subsystem's own errors, with texts for the user.
class WeatherError {
public:
    enum class Kind {
        serverError,
        cityNotFound,
        locationDenied,
        locationUnavailable,
        invalidResponse,
        // The system has no location service to ask (nothing was refused).
        noLocationService,
        // No place is configured and the time zone names none (UTC, Etc/GMT+5, ...).
        noTimeZoneCity,
        // The place search, needed to find the time zone's city, did not answer.
        placeSearchUnavailable,
    };

    static WeatherError serverError(QString message) { return {Kind::serverError, std::move(message)}; }
    static WeatherError cityNotFound() { return {Kind::cityNotFound, {}}; }
    static WeatherError locationDenied() { return {Kind::locationDenied, {}}; }
    static WeatherError locationUnavailable() { return {Kind::locationUnavailable, {}}; }
    static WeatherError invalidResponse() { return {Kind::invalidResponse, {}}; }
    static WeatherError noLocationService() { return {Kind::noLocationService, {}}; }
    static WeatherError noTimeZoneCity() { return {Kind::noTimeZoneCity, {}}; }
    static WeatherError placeSearchUnavailable() { return {Kind::placeSearchUnavailable, {}}; }

    Kind kind() const { return kind_; }
    // The service's own text, for serverError.
    const QString& message() const { return message_; }
    // serverError's text unchanged (the service words it); the others localized.
    QString errorDescription(const platform::Localizer& localizer) const;

    bool operator==(const WeatherError&) const = default;

private:
    WeatherError(Kind kind, QString message) : kind_(kind), message_(std::move(message)) {}

    Kind kind_;
    QString message_;
};

// A successful answer whose body is not a forecast: malformed JSON, a missing or mistyped key,
// or a value out of bounds. Nothing of such an answer is used.
struct WeatherDecodingError {
    QString description;
    bool operator==(const WeatherDecodingError&) const = default;
};

// Why a forecast could not be had: the subsystem's error, the answer's decoding, or the
// transfer itself (the platform's error, unchanged).
using WeatherFailure = std::variant<WeatherError, WeatherDecodingError, platform::Error>;

template <typename T>
using WeatherResult = std::expected<T, WeatherFailure>;

QString weatherFailureDescription(const WeatherFailure& failure, const platform::Localizer& localizer);

}  // namespace varomint
