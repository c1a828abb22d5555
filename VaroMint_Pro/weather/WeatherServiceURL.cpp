#include "VaroMint_Pro/weather/WeatherServiceURL.h"

#include "Platform/http/HttpClient.h"

namespace varomint {

std::optional<QUrl> weatherServiceURL(const QString& baseURL, const QString& path) {
    QString base = baseURL.trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    const QUrl service(base, QUrl::StrictMode);
    // Scheme and host (and a port) only: the coordinate must not go to a path or user someone slipped in.
    if (!service.isValid() || service.host().isEmpty() || !service.path().isEmpty() || service.hasQuery() ||
        service.hasFragment() || !service.userInfo().isEmpty())
        return std::nullopt;
    QUrl url = service;
    url.setPath(path);
    if (!platform::isPermittedHttpUrl(url)) return std::nullopt;
    return url;
}

}  // namespace varomint
