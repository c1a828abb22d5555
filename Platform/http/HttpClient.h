#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QHostAddress;

namespace platform {

struct HttpRequest {
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Duration timeout = std::chrono::seconds(60);
    // Reload from the server, never from a local cache.
    bool ignoreLocalCache = false;
    // Larger bodies fail with kHttpErrorBodyTooLarge; negative means no limit.
    qint64 maxBytes = -1;
    // When set, the server is reached only if every address its name resolves to passes: the
    // request then goes to the address that was checked, so a second answer for the name cannot
    // lead it elsewhere, and redirects are not followed.
    std::function<bool(const QHostAddress&)> acceptAddress;
};

struct HttpResponse {
    // Absent when the answer did not come over HTTP (a local file, for one).
    std::optional<int> statusCode;
    QUrl url;
    QByteArray body;
};

// A body written to a temporary file that the caller owns and deletes.
struct HttpDownload {
    std::optional<int> statusCode;
    QUrl url;
    QString filePath;
};

// Transport failures carry the URL loading codes: time-out, not connected, cannot connect, ...
inline constexpr QLatin1StringView kURLErrorDomain{"NSURLErrorDomain"};
inline constexpr qint64 kURLErrorCancelled = -999;
inline constexpr qint64 kURLErrorUnknown = -1;
inline constexpr qint64 kURLErrorBadURL = -1000;
inline constexpr qint64 kURLErrorTimedOut = -1001;
inline constexpr qint64 kURLErrorUnsupportedURL = -1002;
inline constexpr qint64 kURLErrorCannotConnectToHost = -1004;
inline constexpr qint64 kURLErrorNotConnectedToInternet = -1009;
inline constexpr qint64 kURLErrorSecureConnectionFailed = -1200;
inline constexpr qint64 kURLErrorDataLengthExceedsMaximum = -1103;
inline constexpr qint64 kURLErrorCannotCreateFile = -3000;

// The shared URL loader. Only https addresses are fetched, and plain http to the loopback
// interface (the tests' own servers). Thread-safe: a call may come from any queue and its task
// resumes on the caller's queue.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual Task<Result<HttpResponse>> send(HttpRequest request) = 0;
    // Writes the body into a fresh file under `temporaryFolder`.
    virtual Task<Result<HttpDownload>> download(HttpRequest request, QString temporaryFolder) = 0;
};

// Whether the loader may fetch `url` at all.
bool isPermittedHttpUrl(const QUrl& url);
// Whether `url` names this machine's loopback interface.
bool isLoopbackUrl(const QUrl& url);

}  // namespace platform
