#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace varomint {

// A resource of a service the weather widgets send the user's place to: the configured base
// address (scheme and host, with a port, nothing more) followed by `path`. None when the base
// is not such an address, or is plain http anywhere but this machine.
std::optional<QUrl> weatherServiceURL(const QString& baseURL, const QString& path);

}  // namespace varomint
