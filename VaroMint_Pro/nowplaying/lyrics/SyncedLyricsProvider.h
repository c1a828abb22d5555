#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <expected>
#include <optional>

namespace platform {
class HttpClient;
}

namespace varomint {

// The record the lyrics service answers with; every field may be absent.
struct SyncedLyricsResponse {
    std::optional<qint64> id;
    std::optional<QString> trackName;
    std::optional<QString> artistName;
    std::optional<QString> albumName;
    std::optional<double> duration;
    std::optional<bool> instrumental;
    std::optional<QString> plainLyrics;
    std::optional<QString> syncedLyrics;  // LRC text

    bool operator==(const SyncedLyricsResponse&) const = default;
};

// Why a lookup failed. The descriptions are fixed English texts.
class SyncedLyricsError {
public:
    enum class Kind { networkError, decodingError, invalidURL, notFound };

    static SyncedLyricsError networkError(QString underlying) { return {Kind::networkError, std::move(underlying)}; }
    static SyncedLyricsError decodingError(QString underlying) { return {Kind::decodingError, std::move(underlying)}; }
    static SyncedLyricsError invalidURL() { return {Kind::invalidURL, {}}; }
    static SyncedLyricsError notFound() { return {Kind::notFound, {}}; }

    Kind kind() const { return kind_; }
    // The description of the underlying error, for the network and decoding cases.
    const QString& underlying() const { return underlying_; }
    QString errorDescription() const;

    bool operator==(const SyncedLyricsError&) const = default;

private:
    SyncedLyricsError(Kind kind, QString underlying) : kind_(kind), underlying_(std::move(underlying)) {}

    Kind kind_;
    QString underlying_;
};

template <typename T>
using SyncedLyricsResult = std::expected<T, SyncedLyricsError>;

// The client of the synced-lyrics web service: one GET per lookup, nothing cached or retried.
class SyncedLyricsProvider {
public:
    static constexpr platform::Duration kExchangeLimit = std::chrono::seconds(15);
    static constexpr platform::Duration kInactivityLimit = std::chrono::seconds(10);
    // Lyrics come from outside: a larger answer is refused.
    static constexpr qint64 kMaxAnswerBytes = qint64(2) * 1024 * 1024;

    // The configured service (setting "syncedLyricsBaseURL") through the platform's HTTP client.
    SyncedLyricsProvider();
    // `baseURL` is the service's address without the lookup path.
    SyncedLyricsProvider(platform::HttpClient& client, const QString& baseURL,
                         platform::Duration exchangeLimit = kExchangeLimit);

    // The lookup resource: the base address followed by "/api/get".
    const QString& endpoint() const { return endpoint_; }
    platform::Duration exchangeLimit() const { return exchangeLimit_; }

    // The address asked for the track; empty when the endpoint is not a valid address.
    std::optional<QUrl> lookupURL(const QString& artist, const QString& track,
                                  const std::optional<QString>& album) const;

    // The service's record for the track. The awaiting task's cancellation ends the exchange
    // with a network error.
    platform::Task<SyncedLyricsResult<SyncedLyricsResponse>> fetchLyrics(QString artist, QString track,
                                                                          std::optional<QString> album) const;

    // The record in a 200 answer's body.
    [[nodiscard]] static SyncedLyricsResult<SyncedLyricsResponse> decode(const QByteArray& body);

private:
    platform::HttpClient& client_;
    QString endpoint_;
    platform::Duration exchangeLimit_;
};

}  // namespace varomint
