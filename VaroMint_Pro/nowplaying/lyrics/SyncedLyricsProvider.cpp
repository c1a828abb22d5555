#include "VaroMint_Pro/nowplaying/lyrics/SyncedLyricsProvider.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/WithTimeout.h"
#include "Platform/http/HttpClient.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/nowplaying/NowPlayingKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <limits>

namespace varomint {

namespace {

const QString kFormatText = QStringLiteral("The data couldn't be read because it isn't in the correct format.");

QString lookupEndpoint(QString baseURL) {
    while (baseURL.endsWith(u'/')) baseURL.chop(1);
    return baseURL + QStringLiteral("/api/get");
}

// Every character outside the unreserved set is percent-encoded, so "&", "=" and "+" in a
// title stay part of its value.
QByteArray queryItem(const char* name, const QString& value) {
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

platform::Task<std::optional<platform::Result<platform::HttpResponse>>> exchange(platform::HttpClient& client,
                                                                               platform::HttpRequest request) {
    auto response = co_await client.send(std::move(request));
    co_return std::optional<platform::Result<platform::HttpResponse>>(std::move(response));
}

QString mismatch(const QString& key, const char* expected) {
    return kFormatText + QStringLiteral(" The value for \"%1\" is not %2.").arg(key, QLatin1String(expected));
}

}  // namespace

QString SyncedLyricsError::errorDescription() const {
    switch (kind_) {
    case Kind::networkError:
        return QStringLiteral("Network error: ") + underlying_;
    case Kind::decodingError:
        return QStringLiteral("Decoding error: ") + underlying_;
    case Kind::invalidURL:
        return QStringLiteral("Invalid URL");
    case Kind::notFound:
        return QStringLiteral("Lyrics not found");
    }
    return {};
}

SyncedLyricsProvider::SyncedLyricsProvider()
    : SyncedLyricsProvider(platform::Platform::current().httpClient(),
                           Defaults::standard().get(SettingsKeys::syncedLyricsBaseURL())) {}

SyncedLyricsProvider::SyncedLyricsProvider(platform::HttpClient& client, const QString& baseURL,
                                           platform::Duration exchangeLimit)
    : client_(client), endpoint_(lookupEndpoint(baseURL)), exchangeLimit_(exchangeLimit) {}

std::optional<QUrl> SyncedLyricsProvider::lookupURL(const QString& artist, const QString& track,
                                                    const std::optional<QString>& album) const {
    QUrl url(endpoint_, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return std::nullopt;
    QByteArray query = queryItem("artist_name", artist) + '&' + queryItem("track_name", track);
    if (album && !album->isEmpty()) query += '&' + queryItem("album_name", *album);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

platform::Task<SyncedLyricsResult<SyncedLyricsResponse>> SyncedLyricsProvider::fetchLyrics(
    QString artist, QString track, std::optional<QString> album) const {
    // Everything the exchange needs is copied before the first wait.
    const std::optional<QUrl> url = lookupURL(artist, track, album);
    if (!url) co_return std::unexpected(SyncedLyricsError::invalidURL());
    platform::HttpRequest request;
    request.method = QByteArrayLiteral("GET");
    request.url = *url;
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("VaroMintPro/1.0")});
    request.timeout = kInactivityLimit;
    request.ignoreLocalCache = true;
    request.maxBytes = kMaxAnswerBytes;
    platform::HttpClient& client = client_;
    const platform::Duration limit = exchangeLimit_;

    auto answer = co_await platform::withTimeout(limit, exchange(client, std::move(request)));
    if (!answer) {
        const bool cancelled = co_await platform::isCancelled();
        co_return std::unexpected(SyncedLyricsError::networkError(
            cancelled ? platform::Error::cancelled().text : QStringLiteral("The request timed out.")));
    }
    if (!*answer) co_return std::unexpected(SyncedLyricsError::networkError(answer->error().text));
    const platform::HttpResponse& response = **answer;
    if (response.statusCode != 200) co_return std::unexpected(SyncedLyricsError::notFound());
    co_return decode(response.body);
}

SyncedLyricsResult<SyncedLyricsResponse> SyncedLyricsProvider::decode(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(SyncedLyricsError::decodingError(kFormatText + u' ' + parseError.errorString()));
    if (!document.isObject())
        return std::unexpected(SyncedLyricsError::decodingError(kFormatText + QStringLiteral(" Expected an object.")));
    const QJsonObject object = document.object();

    std::optional<QString> failure;
    auto text = [&](const QString& key) -> std::optional<QString> {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull()) return std::nullopt;
        if (!value.isString()) {
            if (!failure) failure = mismatch(key, "a string");
            return std::nullopt;
        }
        return value.toString();
    };
    auto number = [&](const QString& key) -> std::optional<double> {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull()) return std::nullopt;
        if (!value.isDouble()) {
            if (!failure) failure = mismatch(key, "a number");
            return std::nullopt;
        }
        return value.toDouble();
    };
    auto integer = [&](const QString& key) -> std::optional<qint64> {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull()) return std::nullopt;
        // A fraction or a number beyond 64 bits gives the two defaults back unchanged.
        const qint64 low = value.toInteger(std::numeric_limits<qint64>::min());
        const qint64 high = value.toInteger(std::numeric_limits<qint64>::max());
        if (!value.isDouble() || low != high) {
            if (!failure) failure = mismatch(key, "a 64-bit integer");
            return std::nullopt;
        }
        return low;
    };
    auto boolean = [&](const QString& key) -> std::optional<bool> {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull()) return std::nullopt;
        if (!value.isBool()) {
            if (!failure) failure = mismatch(key, "a boolean");
            return std::nullopt;
        }
        return value.toBool();
    };

    SyncedLyricsResponse response;
    response.id = integer(QStringLiteral("id"));
    response.trackName = text(QStringLiteral("trackName"));
    response.artistName = text(QStringLiteral("artistName"));
    response.albumName = text(QStringLiteral("albumName"));
    response.duration = number(QStringLiteral("duration"));
    response.instrumental = boolean(QStringLiteral("instrumental"));
    response.plainLyrics = text(QStringLiteral("plainLyrics"));
    response.syncedLyrics = text(QStringLiteral("syncedLyrics"));
    if (failure) return std::unexpected(SyncedLyricsError::decodingError(*failure));
    return response;
}

}  // namespace varomint
