#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace varomint {

// A resource of a service the weather widgets send the user's place to: the configured base
// address (scheme and host, with a port, nothing more) followed by `path`. None when the base
// is not such an address, or is plain http anywhere but this machine.
std::optional<QUrl> weatherServiceURL(const QString& baseURL, const QString& path);
// The same resource asked with `query`, each value fully percent-encoded.
std::optional<QUrl> weatherServiceURL(const QString& baseURL, const QString& path,
                                      const QList<std::pair<QString, QString>>& query);

}  // namespace varomint
