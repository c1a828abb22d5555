#pragma once

#include "Platform/http/HttpClient.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace platform {
class NetworkHttpClient;
}

namespace platform::sim {

class Journal;

// What a scripted address answers, after `delay` of virtual time.
struct SimHttpRoute {
    int status = 200;
    QByteArray body;
    std::optional<Error> error;  // a transport failure instead of an answer
    Duration delay{};
};

// The simulated desktop is offline except for the addresses a test scripts and its loopback
// interface, where tests run their own servers: a scripted address answers from its route,
// loopback requests go out for real, any other fails as not connected. Every request is
// journalled as "http.request" with its method and URL.
class SimHttpClient final : public HttpClient {
public:
    explicit SimHttpClient(Journal& journal);
    ~SimHttpClient() override;

    // `url` (matched exactly) answers from `route` from now on.
    void route(const QUrl& url, SimHttpRoute route);

    Task<Result<HttpResponse>> send(HttpRequest request) override;
    Task<Result<HttpDownload>> download(HttpRequest request, QString temporaryFolder) override;

private:
    void record(const HttpRequest& request) const;
    std::optional<SimHttpRoute> routeFor(const QUrl& url) const;
    // The route scripted for `request` once its delay has passed: none when no route matches;
    // its error, or a refusal when its body is over the request's limit.
    Task<Result<std::optional<SimHttpRoute>>> scriptedAnswer(HttpRequest request) const;

    Journal& journal_;
    std::unique_ptr<NetworkHttpClient> loopback_;
    mutable std::mutex mutex_;
    QHash<QUrl, SimHttpRoute> routes_;
};

}  // namespace platform::sim
