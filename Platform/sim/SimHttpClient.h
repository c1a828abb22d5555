#pragma once

#include "Platform/http/HttpClient.h"

#include <memory>

namespace platform {
class NetworkHttpClient;
}

namespace platform::sim {

class Journal;

// The simulated desktop is offline except for its loopback interface, where tests run their
// own servers: loopback requests go out for real, any other fails as not connected. Every
// request is journalled as "http.request" with its method and URL.
class SimHttpClient final : public HttpClient {
public:
    explicit SimHttpClient(Journal& journal);
    ~SimHttpClient() override;

    Task<Result<HttpResponse>> send(HttpRequest request) override;
    Task<Result<HttpDownload>> download(HttpRequest request, QString temporaryFolder) override;

private:
    void record(const HttpRequest& request) const;

    Journal& journal_;
    std::unique_ptr<NetworkHttpClient> loopback_;
};

}  // namespace platform::sim
