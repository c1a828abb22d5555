#include "Platform/sim/SimHttpClient.h"

#include "Platform/exec/Await.h"
#include "Platform/http/NetworkHttpClient.h"
#include "Platform/sim/Journal.h"

#include <QFile>
#include <QUuid>

namespace platform::sim {

namespace {

Error offline() {
    return {QString(kURLErrorDomain), kURLErrorNotConnectedToInternet,
            QStringLiteral("The Internet connection appears to be offline.")};
}

}  // namespace

SimHttpClient::SimHttpClient(Journal& journal)
    : journal_(journal), loopback_(std::make_unique<NetworkHttpClient>()) {}

SimHttpClient::~SimHttpClient() = default;

void SimHttpClient::record(const HttpRequest& request) const {
    journal_.record(QStringLiteral("http.request"),
                    {{QStringLiteral("method"), QString::fromLatin1(request.method)},
                     {QStringLiteral("url"), request.url.toString()}});
}

void SimHttpClient::route(const QUrl& url, SimHttpRoute route) {
    std::lock_guard lock(mutex_);
    routes_.insert(url, std::move(route));
}

std::optional<SimHttpRoute> SimHttpClient::routeFor(const QUrl& url) const {
    std::lock_guard lock(mutex_);
    const auto found = routes_.constFind(url);
    if (found == routes_.constEnd()) return std::nullopt;
    return *found;
}

namespace {

Error tooLarge() {
    return {QString(kURLErrorDomain), kURLErrorDataLengthExceedsMaximum, QStringLiteral("The resource exceeds the maximum size.")};
}

}  // namespace

Task<Result<std::optional<SimHttpRoute>>> SimHttpClient::scriptedAnswer(HttpRequest request) const {
    std::optional<SimHttpRoute> route = routeFor(request.url);
    if (!route) co_return std::optional<SimHttpRoute>{};
    if (route->delay > Duration::zero()) {
        Result<void> slept = co_await sleep(route->delay);
        if (!slept) co_return std::unexpected(slept.error());
    }
    if (route->error) co_return std::unexpected(*route->error);
    if (request.maxBytes >= 0 && route->body.size() > request.maxBytes) co_return std::unexpected(tooLarge());
    co_return route;
}

Task<Result<HttpResponse>> SimHttpClient::send(HttpRequest request) {
    record(request);
    Result<std::optional<SimHttpRoute>> answered = co_await scriptedAnswer(request);
    if (!answered) co_return std::unexpected(answered.error());
    if (const std::optional<SimHttpRoute>& route = *answered) {
        co_return HttpResponse{route->status, request.url, route->body};
    }
    if (!isLoopbackUrl(request.url)) co_return std::unexpected(offline());
    co_return co_await loopback_->send(std::move(request));
}

Task<Result<HttpDownload>> SimHttpClient::download(HttpRequest request, QString temporaryFolder) {
    record(request);
    Result<std::optional<SimHttpRoute>> answered = co_await scriptedAnswer(request);
    if (!answered) co_return std::unexpected(answered.error());
    if (const std::optional<SimHttpRoute>& route = *answered) {
        QFile file(temporaryFolder + QStringLiteral("/download-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                   QStringLiteral(".tmp"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(route->body) != route->body.size()) {
            file.remove();
            co_return std::unexpected(Error{QString(kURLErrorDomain), kURLErrorCannotCreateFile,
                                            QStringLiteral("The downloaded file could not be created.")});
        }
        co_return HttpDownload{route->status, request.url, file.fileName()};
    }
    if (!isLoopbackUrl(request.url)) co_return std::unexpected(offline());
    co_return co_await loopback_->download(std::move(request), std::move(temporaryFolder));
}

}  // namespace platform::sim
