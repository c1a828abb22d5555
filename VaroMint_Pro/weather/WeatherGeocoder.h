#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "VaroMint_Pro/weather/WeatherPlacemark.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace varomint {

// Places for a typed text and names for a coordinate, from the geocoding service named by the
// setting "weatherGeocodingBaseURL" (a Nominatim search and reverse interface). The coordinate
// leaves the machine only over HTTPS, or plain http to this machine.
class WeatherGeocoder {
public:
    WeatherGeocoder() = delete;

    static constexpr platform::Duration kRequestTimeout = std::chrono::seconds(15);
    static constexpr qint64 kMaxAnswerBytes = qint64(512) * 1024;
    // More than any search lists; the rest of an overlong answer is ignored.
    static constexpr qsizetype kMaxPlacemarks = 50;
    static constexpr qsizetype kMaxFieldLength = 200;
    static inline const QByteArray kUserAgent = QByteArrayLiteral("VaroMintPro/1.0");

    // Failures of the service itself (an answer that is not a geocoding answer).
    static inline const QString kErrorDomain = QStringLiteral("kCLErrorDomain");
    static constexpr qint64 kErrorNetwork = 2;

    // The address search (addresses only) and the reverse lookup under `baseURL` (scheme, host
    // and port only); none when it is no such address or is plain http anywhere but here.
    static std::optional<QUrl> searchURL(const QString& baseURL, const QString& query);
    static std::optional<QUrl> reverseURL(const QString& baseURL, double latitude, double longitude);

    // The places the service finds, in its order of relevance.
    static platform::Task<platform::Result<QList<WeatherPlacemark>>> search(QString query);
    // The places at a coordinate, nearest first; empty when the service knows none.
    static platform::Task<platform::Result<QList<WeatherPlacemark>>> reverseGeocode(double latitude, double longitude);

    // An answer's places: a list of them (search) or one of them (reverse); an answer saying it
    // found nothing is an empty list. A place without a readable coordinate gets NaN.
    [[nodiscard]] static platform::Result<QList<WeatherPlacemark>> decodeAnswer(const QByteArray& body);

private:
    static platform::Task<platform::Result<QList<WeatherPlacemark>>> ask(std::optional<QUrl> url);
};

}  // namespace varomint
