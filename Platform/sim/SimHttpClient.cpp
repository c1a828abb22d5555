#include "Platform/sim/SimHttpClient.h"

#include "Platform/http/NetworkHttpClient.h"
#include "Platform/sim/Journal.h"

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

Task<Result<HttpResponse>> SimHttpClient::send(HttpRequest request) {
    record(request);
    if (!isLoopbackUrl(request.url)) co_return std::unexpected(offline());
    co_return co_await loopback_->send(std::move(request));
}

Task<Result<HttpDownload>> SimHttpClient::download(HttpRequest request, QString temporaryFolder) {
    record(request);
    if (!isLoopbackUrl(request.url)) co_return std::unexpected(offline());
    co_return co_await loopback_->download(std::move(request), std::move(temporaryFolder));
}

}  // namespace platform::sim
