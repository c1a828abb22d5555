#include "VaroMint_Pro/weather/WeatherServiceURL.h"

#include "Platform/http/HttpClient.h"

#include <QStringList>

namespace varomint {

namespace {

// Each value fully percent-encoded: a "+" in a city's name ("GMT+5") must not reach the service
// as a blank, nor "&" as the start of another parameter.
QString encodedQuery(const QList<std::pair<QString, QString>>& items) {
    QStringList parts;
    for (const auto& [key, value] : items)
        parts << key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return parts.join(u'&');
}

QString trimmedBase(const QString& baseURL) {
    QString base = baseURL.trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    return base;
}

}  // namespace

std::optional<QUrl> weatherServiceURL(const QString& baseURL, const QString& path) {
    const QUrl service(trimmedBase(baseURL), QUrl::StrictMode);
    // Scheme and host (and a port) only: the coordinate must not go to a path or user someone slipped in.
    if (!service.isValid() || service.host().isEmpty() || !service.path().isEmpty() || service.hasQuery() ||
        service.hasFragment() || !service.userInfo().isEmpty())
        return std::nullopt;
    QUrl url = service;
    url.setPath(path);
    if (!platform::isPermittedHttpUrl(url)) return std::nullopt;
    return url;
}

std::optional<QUrl> weatherServiceURL(const QString& baseURL, const QString& path,
                                      const QList<std::pair<QString, QString>>& query) {
    std::optional<QUrl> url = weatherServiceURL(baseURL, path);
    if (url) url->setQuery(encodedQuery(query), QUrl::StrictMode);
    return url;
}

}  // namespace varomint
