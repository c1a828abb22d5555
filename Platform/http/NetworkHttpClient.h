#pragma once

#include "Platform/http/HttpClient.h"

#include <QPointer>

#include <memory>

class QObject;

namespace platform {

// The shared URL loader over QNetworkAccessManager. The manager lives on the thread that made
// this client (the GUI thread), and requests hop there; each answer resumes its task on the
// task's own queue.
class NetworkHttpClient final : public HttpClient {
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;

    Task<Result<HttpResponse>> send(HttpRequest request) override;
    Task<Result<HttpDownload>> download(HttpRequest request, QString temporaryFolder) override;

    class Loader;

private:
    std::unique_ptr<Loader> loader_;
};

}  // namespace platform
