#include "Platform/http/HttpClient.h"

#include <QHostAddress>

namespace platform {

bool isLoopbackUrl(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(QLatin1StringView("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isPermittedHttpUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1StringView("https")) return true;
    return scheme == QLatin1StringView("http") && isLoopbackUrl(url);
}

}  // namespace platform
